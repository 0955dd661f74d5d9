#include "assets/MapText.h"

#include "core/OpenFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads one decimal integer after optional whitespace, as a formatted input stream would.
bool ReadHeaderInteger(const std::string& text, size_t& position, long& value)
{
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
        ++position;
    }
    const size_t start = position;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        ++position;
    }
    const size_t digits = position;
    while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
        ++position;
    }
    if (position == digits) {
        return false;
    }
    errno = 0;
    value = std::strtol(text.c_str() + start, nullptr, 10);
    return errno == 0 && value >= INT_MIN && value <= INT_MAX;
}

// The next line from `position`, without its line feed or a carriage return before it.
std::string NextLine(const std::string& text, size_t& position)
{
    size_t end = text.find('\n', position);
    const bool hasFeed = end != std::string::npos;
    if (!hasFeed) {
        end = text.size();
    }
    std::string line = text.substr(position, end - position);
    position = hasFeed ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

MapReadResult ReadMapText(const std::string& text)
{
    MapReadResult result;
    size_t position = 0;
    long width = 0;
    long height = 0;
    if (!ReadHeaderInteger(text, position, width) || !ReadHeaderInteger(text, position, height)) {
        result.error = "Map header must start with the width and the height as two whole numbers. Exiting...\n";
        return result;
    }
    // A negative size takes the ordinary checks: no row can match a negative width, no count of rows a
    // negative height.
    result.grid.width = static_cast<int>(width);
    result.grid.height = static_cast<int>(height);

    while (position < text.size()) {
        std::string line = NextLine(text, position);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        result.echo += "Row " + std::to_string(result.grid.rows.size()) + ": " + line + "\n";
        if (static_cast<long>(line.size()) != width) {
            result.error = "Row " + std::to_string(result.grid.rows.size()) + " of map had incorrect width of " +
                           std::to_string(line.size()) + "\n";
            return result;
        }
        result.grid.rows.push_back(std::move(line));
    }
    if (static_cast<long>(result.grid.rows.size()) != height) {
        result.error = "Map had incorrect height of " + std::to_string(result.grid.rows.size()) + "\n";
        return result;
    }
    // Without rows the declared width describes no cell (it may even be negative): the grid says 0, so
    // nothing sized from it asks for the memory of a row billions of cells long.
    if (result.grid.rows.empty()) {
        result.grid.width = 0;
    }
    result.ok = true;
    return result;
}

MapReadResult ReadMapFile(const std::string& path)
{
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr) {
        MapReadResult result;
        result.error = "Failed to open file \"" + path + "\". Exiting.\n";
        return result;
    }
    std::string text;
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, count);
    }
    std::fclose(file);
    return ReadMapText(text);
}
