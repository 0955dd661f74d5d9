// mapgen: writes a generated maze map for the maze game to standard output or to a file. The same options
// always give the same map, so a shipped map can be made again; the second comment line of data/map2.txt
// and data/map3.txt gives the command that made it. A size or a number of doors asked for that it cannot
// make is an error (status 1), never quietly changed.

#include "MazeGenerator.h"
#include "MazeText.h"

#include "core/OpenFile.h"
#include "core/Utf8Arguments.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const usage =
    "Usage: mapgen [--size N] [--doors N] [--carry-every N] [--seed N] [--name TEXT] [-o FILE]\n"
    "Writes a maze map to standard output, or to FILE with -o. --size is the odd width and height (7 to\n"
    "1001, default 65), --doors the number of doors on the way to the goal (0 to 100; without it, up to 10,\n"
    "as many as the maze has room for), --carry-every how often a key lies on the way to the previous one\n"
    "(default 3, 0 never), --seed picks the maze (default 1), --name the first comment line.\n";

// What the command line asks for; `status` set means end at once with it.
struct Request {
    MazeOptions options;
    std::string name = "A generated maze";
    std::string output;       // empty for standard output
    bool doorsGiven = false;  // without --doors, as many doors as fit, up to the default
    int status = -1;
};

// Reads a whole decimal number argument; false when it is not one.
bool ReadNumber(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

// Ends the request with `message` on standard error and status 1.
void Refuse(Request& request, const std::string& message)
{
    std::fputs(("mapgen: " + message + "\n").c_str(), stderr);
    request.status = 1;
}

// Takes one numeric option and its value; false when `option` is none of them.
bool TakeNumber(Request& request, const std::string& option, long value)
{
    MazeOptions& options = request.options;
    if (option == "--size") {
        if (value < MazeOptions::smallestSize || value > MazeOptions::largestSize || value % 2 == 0) {
            Refuse(request, "--size " + std::to_string(value) + ": the size must be odd, from " +
                                std::to_string(MazeOptions::smallestSize) + " to " +
                                std::to_string(MazeOptions::largestSize));
        }
        options.size = static_cast<int>(value);
    } else if (option == "--doors") {
        if (value < 0 || value > 100) {
            Refuse(request, "--doors " + std::to_string(value) + ": the number of doors must be from 0 to 100");
        }
        options.doors = static_cast<int>(value);
        request.doorsGiven = true;
    } else if (option == "--carry-every" && value >= 0) {
        options.carryEvery = static_cast<int>(value);
    } else if (option == "--seed" && value >= 0) {
        options.seed = static_cast<std::uint64_t>(value);
    } else {
        return false;
    }
    return true;
}

Request ReadRequest(int argc, char** argv)
{
    Request request;
    for (int i = 1; i < argc && request.status < 0; ++i) {
        const std::string option = argv[i];
        long value = 0;
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            request.status = 0;
        } else if ((option == "--name" || option == "-o") && i + 1 < argc) {
            (option == "-o" ? request.output : request.name) = argv[++i];
        } else if (i + 1 >= argc || !ReadNumber(argv[i + 1], value) || !TakeNumber(request, option, value)) {
            std::fputs(usage, stderr);
            request.status = 1;
        } else {
            ++i;
        }
    }
    return request;
}

// Writes `text` to standard output, or to the file `path` (UTF-8) in text mode, so that on every system
// both get the same bytes; false when the file cannot be written.
bool Write(const std::string& text, const std::string& path)
{
    std::FILE* file = path.empty() ? stdout : OpenFile(path, "w");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return (file == stdout ? std::fflush(file) : std::fclose(file)) == 0 && written;
}

int Generate(int argc, char** argv)
{
    const Request request = ReadRequest(argc, argv);
    if (request.status >= 0) {
        return request.status;
    }
    MazeGenerator generator(request.options);
    const std::vector<std::string> rows = generator.Generate();
    if (request.doorsGiven && generator.PlacedDoors() < request.options.doors) {
        std::fprintf(stderr,
                     "mapgen: this %d by %d maze (--seed %llu) has room for %d of the %d doors asked for: ask for "
                     "fewer doors, a larger size or another seed\n",
                     request.options.size, request.options.size,
                     static_cast<unsigned long long>(request.options.seed), generator.PlacedDoors(),
                     request.options.doors);
        return 1;
    }
    if (!Write(MazeMapText(request.options, request.name, rows), request.output)) {
        std::fprintf(stderr, "mapgen: could not write %s\n", request.output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

// File names reach the tool as UTF-8 on every system, as they reach the game.
int main(int argc, char** argv)
{
    Utf8Arguments arguments(argc, argv);
    return Generate(arguments.Count(), arguments.Values());
}
