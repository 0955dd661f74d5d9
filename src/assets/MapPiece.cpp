/*
 * Sorts a map character into its piece by exact, case-sensitive tests that fall through to None.
 */
#include "assets/MapPiece.h"

#include "assets/GameRules.h"

MapPiece ClassifyCell(char character)
{
    if (character == '0') {
        return MapPiece::Floor;
    }
    if (character == 'W') {
        return MapPiece::Wall;
    }
    // The bound is exclusive: with a letterCount of 5, 'E' passes and 'F' does not.
    if (character >= 'A' && character < 'A' + GameRules::letterCount) {
        return MapPiece::Door;
    }
    if (character >= 'a' && character < 'a' + GameRules::letterCount) {
        return MapPiece::Key;
    }
    if (character == 'S') {
        return MapPiece::Spawn;
    }
    if (character == 'G') {
        return MapPiece::Goal;
    }
    return MapPiece::None;
}
