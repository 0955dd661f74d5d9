// autoplay: plays each map to the end in the game itself, headless, along the map checker's plan, with
// the keys a person would hold, and reports whether it was won and after how many frames. Exit status:
// 0 when every map is won, 2 when one is not, 1 when one cannot be loaded (1 wins over 2) or the command
// line is wrong. Run it from the folder holding the game's models, images and shaders.

#include "AutoplayRun.h"
#include "MapToolCommandLine.h"

#include "core/Utf8Arguments.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const usage =
    "Usage: autoplay [--plan-only] [--max-minutes N] MAP...\n"
    "Plays each map file to the end in the game, headless, along the plan the map checker finds, and says\n"
    "whether it was won and after how many frames at 60 frames a second. Run it from the game's data folder.\n"
    "  --plan-only      prints the plan that would be played, without playing it\n"
    "  --max-minutes N  gives up on a game after N minutes of play (default 30)\n"
    "Exit status: 0 every map won, 2 some map not won, 1 some map not loaded or a bad command line.\n";

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// A positive number of minutes, or 0 when the text is not one.
double Minutes(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0 && value < 1e6 ? value : 0;
}

// Parses the command line and plays every map in turn.
int PlayMaps(int argc, char** argv)
{
    AutoplayOptions options;
    const MapToolArguments arguments =
        ReadMapToolArguments(argc, argv, usage, [&](const std::string& argument, const char* next) {
            if (argument == "--plan-only") {
                options.planOnly = true;
                return 1;
            }
            if (argument == "--max-minutes" && next != nullptr && Minutes(next) > 0) {
                options.maxMinutes = Minutes(next);
                return 2;
            }
            return 0;
        });
    if (arguments.endWith) {
        return *arguments.endWith;
    }
    int status = 0;
    for (const std::string& map : arguments.maps) {
        const AutoplayReport report = AutoplayMap(map, options);
        Print(report.text);
        status = WorseStatus(status, report.status);
    }
    return status;
}

} // namespace

// File names reach the tool as UTF-8 on every system, as they reach the game.
int main(int argc, char** argv)
{
    Utf8Arguments arguments(argc, argv);
    return PlayMaps(arguments.Count(), arguments.Values());
}
