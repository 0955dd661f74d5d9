#pragma once

// Where the level's pieces stand, in world units (one map cell is one unit; the floor's top lies at height
// 0). The level builder places by these and the culling reasons with them, so the two cannot disagree.
namespace LevelGeometry {

inline constexpr float floorTileCentre = -0.5f;  // a floor tile is a unit cube just below the floor's top
inline constexpr float ceilingLift = 2.3f;       // a ceiling tile hangs this far above its floor tile
inline constexpr float wallHeight = 1.3f;        // a wall block's height from the floor's top
inline constexpr float pieceHeight = 0.5f;       // the height walls, doors and the goal are placed at

// The slab walls and tiles fill: from the floor tiles' bottom to the ceiling tiles' top.
inline constexpr float slabBottom = floorTileCentre - 0.5f;
inline constexpr float slabTop = floorTileCentre + ceilingLift + 0.5f;

} // namespace LevelGeometry
