#pragma once

#include <functional>
#include <string>
#include <string_view>

// The game's console: every line the game prints (driver lines, shader sources, the map echo, the banner,
// errors, the congratulation) goes through ConsoleWrite, so there is one place to capture it (tests), to
// silence it (fuzzers) and to show it elsewhere (the browser page).

// printf-style formatting into a string, for building messages.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives the console's text exactly as written, in order.
using ConsoleSink = std::function<void(std::string_view text)>;

// Sends later console text to `sink`; an empty sink restores standard output.
void SetConsoleSink(ConsoleSink sink);

// Writes `text` to the console as given. On standard output it is flushed at once, so nothing printed is
// lost when the process ends abruptly.
void ConsoleWrite(std::string_view text);

// Writes a diagnostic line of the test switches (frame log, cull check) to standard error, flushed.
void DiagnosticWrite(std::string_view text);
