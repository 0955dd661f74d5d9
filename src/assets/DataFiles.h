#pragma once

#include <array>
#include <cstddef>

// Where the game's models, textures and shaders lie, relative to its data folder (the sounds are named in
// sound/SoundId.h, the maps by the player). The game reads them by these names, makeassets writes them
// under them and the tests find them by them: a file renamed here is renamed for all three.

// The game's five built-in models, in loading order.
enum class ModelId { Cube, Knot, Mjolnir, Sphere, GoalCrystal };

inline constexpr std::size_t modelCount = static_cast<std::size_t>(ModelId::GoalCrystal) + 1;

// Each model's file, in ModelId order.
inline constexpr std::array<const char*, modelCount> modelFiles = {
    "models/cube.txt", "models/knot.txt", "models/mjolnir.obj", "models/sphere.txt", "models/goal_crystal.obj",
};

inline constexpr const char* ModelFile(ModelId id)
{
    return modelFiles[static_cast<std::size_t>(id)];
}

// The two textures: the walls' and the floor's.
inline constexpr const char* wallTextureFile = "stone_wall.bmp";
inline constexpr const char* floorTextureFile = "stone_floor.bmp";

// The one shader program's two stages.
inline constexpr const char* vertexShaderFile = "textured-Vertex.glsl";
inline constexpr const char* fragmentShaderFile = "textured-Fragment.glsl";

// Every file above, models first.
inline constexpr std::array<const char*, modelCount + 4> dataFiles = {
    modelFiles[0],   modelFiles[1],    modelFiles[2],    modelFiles[3],      modelFiles[4],
    wallTextureFile, floorTextureFile, vertexShaderFile, fragmentShaderFile,
};
