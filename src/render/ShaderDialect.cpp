#include "render/ShaderDialect.h"

#include <cstddef>

namespace {

const char* const es300Header = "#version 300 es\nprecision highp float;";

// Where the line holding the first "#version" directive starts and ends (before its newline), if any.
bool FindVersionLine(const std::string& source, size_t& start, size_t& end)
{
    size_t lineStart = 0;
    while (lineStart < source.size()) {
        size_t lineEnd = source.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            lineEnd = source.size();
        }
        const size_t text = source.find_first_not_of(" \t", lineStart);
        if (text != std::string::npos && text < lineEnd && source.compare(text, 8, "#version") == 0) {
            start = lineStart;
            end = lineEnd;
            return true;
        }
        lineStart = lineEnd + 1;
    }
    return false;
}

} // namespace

std::string ToGlslEs300(const std::string& source)
{
    size_t start = 0;
    size_t end = 0;
    if (!FindVersionLine(source, start, end)) {
        return std::string(es300Header) + "\n" + source;
    }
    // A line ending in CRLF keeps its carriage return out of the directive.
    if (end > start && source[end - 1] == '\r') {
        --end;
    }
    return source.substr(0, start) + es300Header + source.substr(end);
}

std::string SourceForContext(const std::string& source)
{
#ifdef __EMSCRIPTEN__
    return ToGlslEs300(source);
#else
    return source;
#endif
}
