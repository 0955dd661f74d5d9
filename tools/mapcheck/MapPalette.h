#pragma once

#include <array>

// The colours a map is drawn in from above, by mapcheck's picture and the page's map editor alike (which
// asks for them, tools/mapedit/PieceTable.h); a key's, a door's and the goal's colour are the game's own
// (ColorBytesForCharacter). Red, green and blue, 0 to 255.
namespace MapPalette {

using Rgb = std::array<int, 3>;

inline constexpr Rgb outside{255, 255, 255};       // the open ring around the grid
inline constexpr Rgb wall{48, 48, 56};
inline constexpr Rgb floor{222, 216, 200};         // under keys and the start too
inline constexpr Rgb doorFrame{250, 250, 250};
inline constexpr Rgb dark{20, 20, 20};             // a key's rim, the goal's frame and its dot
inline constexpr Rgb spawnRing{20, 60, 200};
inline constexpr Rgb spawnDot{255, 255, 255};
inline constexpr Rgb unrecognised{235, 120, 150};  // a character the game makes nothing of
inline constexpr Rgb route{220, 20, 20};           // the plan's route

} // namespace MapPalette
