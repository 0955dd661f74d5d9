/*
 * Console text goes to the one process-wide sink when it is set, otherwise to stdout; diagnostics
 * bypass the sink, so capturing or muting the console leaves them on stderr.
 */
#include "core/Console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

ConsoleSink& Sink()
{
    static ConsoleSink sink;
    return sink;
}

} // namespace

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One extra char for the terminating null, which is not copied into the string: "abc"
        // measures 3 and needs 4.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

void SetConsoleSink(ConsoleSink sink)
{
    Sink() = std::move(sink);
}

void ConsoleWrite(std::string_view text)
{
    if (Sink()) {
        Sink()(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void DiagnosticWrite(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
