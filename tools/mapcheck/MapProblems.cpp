#include "MapProblems.h"

#include "core/Console.h"

#include <cctype>

namespace {

// "(1,2), (3,4)" for a list of cells.
std::string CellList(const MapLayout& layout, const std::vector<int>& cells)
{
    std::string text;
    for (int cell : cells) {
        text += (text.empty() ? "" : ", ") + layout.Where(cell);
    }
    return text;
}

// Problems with the spawn and the goal: the game stops without them, and with several uses one.
void CheckSpawnAndGoal(const MapLayout& layout, std::vector<std::string>& problems)
{
    if (layout.Spawns().empty()) {
        problems.push_back("no spawn (S): the game stops at start-up");
    } else if (layout.Spawns().size() > 1) {
        problems.push_back(std::to_string(layout.Spawns().size()) + " spawns (S) at " +
                           CellList(layout, layout.Spawns()) + ": the player starts at the last one, " +
                           layout.Where(layout.Spawn()));
    }
    if (layout.Goals().empty()) {
        problems.push_back("no goal (G): the game stops at start-up");
    } else if (layout.Goals().size() > 1) {
        problems.push_back(std::to_string(layout.Goals().size()) + " goals (G) at " + CellList(layout, layout.Goals()) +
                           ": touching any of them wins; the player starts facing the last one, " +
                           layout.Where(layout.Goals().back()));
    }
}

// Border cells that are not walls: the player can walk off the grid through them.
void CheckOuterWall(const MapLayout& layout, std::vector<std::string>& problems)
{
    for (int row = 0; row < layout.Height(); ++row) {
        for (int column = 0; column < layout.Width(); ++column) {
            const bool border = row == 0 || column == 0 || row == layout.Height() - 1 || column == layout.Width() - 1;
            const int cell = layout.CellAt(column, row);
            if (border && layout.Kind(cell) != WalkCell::Wall) {
                problems.push_back("gap in the outer wall at " + layout.Where(cell) +
                                   ": the player can walk off the grid there");
            }
        }
    }
}

// A character as a message shows it: itself when printable, else its byte in hexadecimal.
std::string Shown(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return std::isprint(byte) ? std::string(1, character) : Format("\\x%02X", byte);
}

// Characters the game does not know.
void CheckCharacters(const MapLayout& layout, std::vector<std::string>& problems)
{
    for (int cell : layout.Unrecognised()) {
        problems.push_back("unrecognised character '" + Shown(layout.Character(cell)) + "' at " + layout.Where(cell) +
                           ": the cell stays empty and can be walked through");
    }
}

// Keys with no door of their letter and doors with no key of theirs.
void CheckLetters(const MapLayout& layout, std::vector<std::string>& problems)
{
    std::array<int, letterCount> keys{};
    std::array<int, letterCount> doors{};
    for (const LetteredItem& key : layout.Keys()) {
        ++keys[static_cast<size_t>(LetterIndex(key.letter))];
    }
    for (const LetteredItem& door : layout.Doors()) {
        ++doors[static_cast<size_t>(LetterIndex(door.letter))];
    }
    for (const LetteredItem& key : layout.Keys()) {
        if (doors[static_cast<size_t>(LetterIndex(key.letter))] == 0) {
            problems.push_back(std::string("key ") + key.letter + " at " + layout.Where(key.cell) + " has no door " +
                               static_cast<char>(key.letter - 'a' + 'A'));
        }
    }
    for (const LetteredItem& door : layout.Doors()) {
        if (keys[static_cast<size_t>(LetterIndex(door.letter))] == 0) {
            problems.push_back(std::string("door ") + door.letter + " at " + layout.Where(door.cell) + " has no key " +
                               static_cast<char>(door.letter - 'A' + 'a'));
        }
    }
}

// Doors that do not sit between two walls: the door's knot may leave room to slip past it.
void CheckDoorWalls(const MapLayout& layout, std::vector<std::string>& problems)
{
    auto isWall = [&](int cell) { return layout.Kind(cell) == WalkCell::Wall; };
    for (const LetteredItem& door : layout.Doors()) {
        const int width = layout.PaddedWidth();
        const bool across = isWall(door.cell - 1) && isWall(door.cell + 1);
        const bool along = isWall(door.cell - width) && isWall(door.cell + width);
        if (!across && !along) {
            problems.push_back(std::string("door ") + door.letter + " at " + layout.Where(door.cell) +
                               " is not between two walls: the player may slip past it");
        }
    }
}

} // namespace

std::vector<std::string> FindMapProblems(const MapLayout& layout)
{
    std::vector<std::string> problems;
    CheckSpawnAndGoal(layout, problems);
    CheckOuterWall(layout, problems);
    CheckCharacters(layout, problems);
    CheckLetters(layout, problems);
    CheckDoorWalls(layout, problems);
    return problems;
}
