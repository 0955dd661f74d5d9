#pragma once

#include <string>
#include <vector>

class Model;

// The game's five built-in models, in loading order.
enum class ModelId { Cube, Knot, Mjolnir, Sphere, GoalCrystal };

// The built-in models once loaded; the models live until the program ends and are not freed here.
struct ModelRegistry {
    Model* cube = nullptr;
    Model* knot = nullptr;
    Model* mjolnir = nullptr;
    Model* sphere = nullptr;
    Model* goalCrystal = nullptr;

    // Loads the five model files in ModelId order; returns only when all are loaded.
    void LoadModels();
    // The model of `id`, or null before LoadModels.
    Model* Get(ModelId id) const;
};

// Every loaded model in loading order, which is also the order of their ranges in the shared buffer.
extern std::vector<Model*> loadedModels;
// The vertex count of every loaded model together: the size of the shared buffer.
extern int totalVertexCount;
