#include "assets/MapPiece.h"

MapPiece ClassifyCell(char character)
{
    if (character == '0') {
        return MapPiece::Floor;
    }
    if (character == 'W') {
        return MapPiece::Wall;
    }
    if (character >= 'A' && character <= 'E') {
        return MapPiece::Door;
    }
    if (character >= 'a' && character <= 'e') {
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
