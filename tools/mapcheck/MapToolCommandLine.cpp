/*
 * Sorts a map tool's arguments into options and map files, and folds the results of several maps
 * into one exit status. The tool's own options see an argument first, so they win over --help.
 */
#include "MapToolCommandLine.h"

#include <cstdio>

MapToolArguments ReadMapToolArguments(int argc, char** argv, const char* usage, const MapToolOption& option)
{
    MapToolArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const int used = option(argument, i + 1 < argc ? argv[i + 1] : nullptr);
        if (used > 0) {
            // The loop's ++i already steps over one argument, so an option that used 2 adds just
            // 1.
            i += used - 1;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            arguments.endWith = 0;
            break;
        }
        if (!argument.empty() && argument[0] == '-') {
            arguments.endWith = 1;
            break;
        }
        arguments.maps.push_back(argument);
    }
    if (!arguments.endWith && arguments.maps.empty()) {
        arguments.endWith = 1;
    }
    if (arguments.endWith) {
        std::fputs(usage, stdout);
        std::fflush(stdout);
    }
    return arguments;
}

int WorseStatus(int status, int mapStatus)
{
    // After a 2, a 1 replaces it; after a 1, a 2 does not.
    return mapStatus == 1 || (mapStatus == 2 && status == 0) ? mapStatus : status;
}
