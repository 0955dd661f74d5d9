/*
 * Builds the JSON by putting every printable character to the game's own ClassifyCell, so no
 * second list of characters has to be kept in step. PieceTableJson goes through the palette's
 * pieces, has PieceEntry write each matching character, then adds the picture's colours and the
 * size limit. Nothing is cached between calls.
 */
#include "PieceTable.h"

#include "MapPalette.h"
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

std::string Colour(const std::array<int, 3>& colour)
{
    return "[" + std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," + std::to_string(colour[2]) + "]";
}

// The colours mapcheck's picture draws a map in, by name.
std::string PaletteJson()
{
    const std::array<std::pair<const char*, MapPalette::Rgb>, 9> colours{{
        {"outside", MapPalette::outside},
        {"wall", MapPalette::wall},
        {"floor", MapPalette::floor},
        {"doorFrame", MapPalette::doorFrame},
        {"dark", MapPalette::dark},
        {"spawnRing", MapPalette::spawnRing},
        {"spawnDot", MapPalette::spawnDot},
        {"unrecognised", MapPalette::unrecognised},
        {"route", MapPalette::route},
    }};
    std::string json = "{";
    for (const auto& [name, colour] : colours) {
        // A size above 1 means an entry already follows the brace, so a comma is due.
        json += (json.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + Colour(colour);
    }
    return json + "}";
}

// Entries for the other pieces carry no "colour" member, so a reader of the JSON must allow for
// its absence.
bool HasColour(MapPiece piece)
{
    return piece == MapPiece::Key || piece == MapPiece::Door || piece == MapPiece::Goal;
}

std::string PieceEntry(char character, MapPiece piece, const char* name)
{
    // Trap: the characters are printable ASCII, which a JSON string holds as they are.
    std::string entry = "{\"character\":\"" + std::string(1, character) + "\",\"piece\":\"" + name + "\"";
    if (HasColour(piece)) {
        entry += ",\"colour\":" + Colour(ColorBytesForCharacter(character));
    }
    return entry + "}";
}

} // namespace

std::string PieceTableJson()
{
    std::string json = "{\"pieces\":[";
    bool first = true;
    for (const auto& [piece, name] : paletteOrder) {
        // Codes 33 to 126 are printable ASCII without the space. With the pieces in the outer
        // loop, entries come grouped by piece and in code order within each group.
        for (int code = 33; code < 127; ++code) {
            const char character = static_cast<char>(code);
            if (ClassifyCell(character) == piece) {
                json += (first ? "" : ",") + PieceEntry(character, piece, name);
                first = false;
            }
        }
    }
    return json + "],\"palette\":" + PaletteJson() + ",\"largestSide\":" + std::to_string(MazeOptions::largestSize) +
           "}";
}
