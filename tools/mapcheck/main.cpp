// mapcheck: checks map files for the maze game. For each map it prints the game's own row echo (and the
// game's error if the map does not load), the problems a map author should know about, and whether a player
// can reach the goal, with a plan. Exit status: 0 when every map is solvable, 2 when one is not, 1 when one
// could not be loaded (1 wins over 2) or the command line or the picture is wrong.

#include "MapReport.h"
#include "MapPicture.h"
#include "MapToolCommandLine.h"

#include "core/Utf8Arguments.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "Usage: mapcheck [--png FILE] MAP...\n"
    "Checks each map file: loads it as the game does, lists its problems and says whether it can be solved.\n"
    "  --png FILE  draws the map and its route into the PNG file FILE; with several maps, FILE gets the\n"
    "              map's number before its extension (route-1.png, route-2.png, ...)\n"
    "Exit status: 0 every map solvable, 2 some map not solvable, 1 some map not loaded or a bad command line.\n";

// The picture's file name for map number `index` (from 1) of `count`.
std::string PictureName(const std::string& file, size_t index, size_t count)
{
    if (count == 1) {
        return file;
    }
    const size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        dot = file.size();
    }
    return file.substr(0, dot) + "-" + std::to_string(index) + file.substr(dot);
}

// Prints the text as it is.
void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Parses the command line and checks every map in turn.
int CheckMaps(int argc, char** argv)
{
    std::string picture;
    const MapToolArguments arguments =
        ReadMapToolArguments(argc, argv, usage, [&](const std::string& argument, const char* next) {
            if (argument == "--png" && next != nullptr && picture.empty()) {
                picture = next;
                return 2;
            }
            return 0;
        });
    if (arguments.endWith) {
        return *arguments.endWith;
    }
    const std::vector<std::string>& maps = arguments.maps;
    int status = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapReport report = MapReport::CheckFile(maps[i]);
        Print(report.text);
        status = WorseStatus(status, report.status);
        if (!picture.empty() && report.layout) {
            const std::string name = PictureName(picture, i + 1, maps.size());
            const std::string failure = MapPicture(*report.layout, report.plan ? &*report.plan : nullptr).Save(name);
            Print(failure.empty() ? maps[i] + ": picture written to " + name + "\n" : "mapcheck: " + failure + "\n");
            status = failure.empty() ? status : 1;
        }
    }
    std::fflush(stdout);
    return status;
}

} // namespace

// File names reach the tool as UTF-8 on every system, as they reach the game.
int main(int argc, char** argv)
{
    Utf8Arguments arguments(argc, argv);
    return CheckMaps(arguments.Count(), arguments.Values());
}
