/*
 * Builds the whole map text in one string, top to bottom: the size line, the # comment lines, then
 * the rows as given, which are not checked against the size.
 */
#include "MazeText.h"

std::string MazeMapText(const MazeOptions& options, const std::string& name, const std::vector<std::string>& rows)
{
    // The maze is square, so one number serves as both width and height: size 65 gives the first
    // line "65 65".
    const std::string size = std::to_string(options.size);
    std::string text = size + " " + size + "\n# " + name + "\n# Made by: mapgen --size " + size + " --doors " +
                       std::to_string(options.doors) + " --carry-every " + std::to_string(options.carryEvery) +
                       " --seed " + std::to_string(options.seed) + "\n";
    // This wording is fixed, so it has to change by hand if the door letters, which repeat after
    // E, ever do.
    text += "# Find the keys (a-e) and carry each to a door of its letter (A-E) to open it. You carry one key\n"
            "# at a time: walking into another does nothing, and g drops the one you hold. Reach the golden\n"
            "# crystal (G) to win. W is wall, 0 floor, S where you start.\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}
