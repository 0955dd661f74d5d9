#pragma once

#include <string>

// The map's pieces as the page's map editor offers and draws them, as JSON: every character the game
// builds a piece from, in the palette's order (wall, floor, start, goal, the keys, the doors), each with its
// piece and, for keys, doors and the goal, the game's colour of it in bytes; the colours mapcheck's picture
// draws the rest in (MapPalette); and the largest side of a map the tools make. The editor builds its
// palette, its grid's colours and its bound on a drawn grid from this, so a letter or a colour changed in
// the game or the checker reaches the page:
// {"pieces": [{"character": "W", "piece": "wall"}, {"character": "a", "piece": "key", "colour": [r, g, b]},
// ...], "palette": {"wall": [r, g, b], ...}, "largestSide": N}.
std::string PieceTableJson();
