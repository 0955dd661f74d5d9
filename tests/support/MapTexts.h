#pragma once

// Map file texts made in code for tests, tools' tests and benchmarks: the "WIDTH HEIGHT" header line, then
// every row, each line ending in a newline (the last one too), as map authors write them. Needs no test
// framework.

#include <string>
#include <vector>

// The text of a map whose rows are `rows` (all of one width, at least one row).
inline std::string MapTextOfRows(const std::vector<std::string>& rows)
{
    std::string text = std::to_string(rows.front().size()) + " " + std::to_string(rows.size()) + "\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

// A map of one corridor, walled all round, whose cells run east in the order given (e.g. "Sa0A0G").
inline std::string CorridorMap(const std::string& cells)
{
    const std::string wall(cells.size() + 2, 'W');
    return MapTextOfRows({wall, "W" + cells + "W", wall});
}

// Two rooms side by side, each with a key and a door of its own, with no way between them: a wall that
// sight must stop at, with pieces of both kinds on each side. The goal is in the east room.
inline const char* const twoRoomsMap =
    "9 5\n"
    "WWWWWWWWW\n"
    "WS0aW0b0W\n"
    "W000W000W\n"
    "W00AW0BGW\n"
    "WWWWWWWWW\n";
