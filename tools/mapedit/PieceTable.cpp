#include "PieceTable.h"

#include "MazeGenerator.h"

#include "assets/ColorForCharacter.h"
#include "assets/MapPiece.h"

#include <array>
#include <utility>

namespace {

// The palette's order, with each piece's name on the page.
constexpr std::array<std::pair<MapPiece, const char*>, 6> paletteOrder{{
    {MapPiece::Wall, "wall"},
    {MapPiece::Floor, "floor"},
    {MapPiece::Spawn, "spawn"},
    {MapPiece::Goal, "goal"},
    {MapPiece::Key, "key"},
    {MapPiece::Door, "door"},
}};

bool HasColour(MapPiece piece)
{
    return piece == MapPiece::Key || piece == MapPiece::Door || piece == MapPiece::Goal;
}

std::string PieceEntry(char character, MapPiece piece, const char* name)
{
    // Trap: the characters are printable ASCII, which a JSON string holds as they are.
    std::string entry = "{\"character\":\"" + std::string(1, character) + "\",\"piece\":\"" + name + "\"";
    if (HasColour(piece)) {
        const std::array<int, 3> colour = ColorBytesForCharacter(character);
        entry += ",\"colour\":[" + std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," +
                 std::to_string(colour[2]) + "]";
    }
    return entry + "}";
}

} // namespace

std::string PieceTableJson()
{
    std::string json = "{\"pieces\":[";
    bool first = true;
    for (const auto& [piece, name] : paletteOrder) {
        for (int code = 33; code < 127; ++code) {
            const char character = static_cast<char>(code);
            if (ClassifyCell(character) == piece) {
                json += (first ? "" : ",") + PieceEntry(character, piece, name);
                first = false;
            }
        }
    }
    return json + "],\"largestSide\":" + std::to_string(MazeOptions::largestSize) + "}";
}
