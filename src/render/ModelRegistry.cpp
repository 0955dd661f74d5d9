/*
 * Creates the built-in models, keeps them at fixed addresses and answers look-ups by id.
 * LoadModels fills the named pointers that Get later reads.
 */
#include "render/ModelRegistry.h"

#include "render/Model.h"

#include <memory>

std::vector<Model*> loadedModels;
int totalVertexCount = 0;

namespace {

// Every model ever made lives here until the program ends; the registry and loadedModels only point.
Model* NewModel()
{
    static std::vector<std::unique_ptr<Model>> allModels;
    // Each model has its own allocation, so pointers handed out earlier stay valid when the vector
    // grows and moves its elements.
    allModels.push_back(std::make_unique<Model>());
    return allModels.back().get();
}

} // namespace

void ModelRegistry::LoadModels()
{
    cube = &NewModel()->Load("models/cube.txt");
    knot = &NewModel()->Load("models/knot.txt");
    mjolnir = &NewModel()->Load("models/mjolnir.obj");
    sphere = &NewModel()->Load("models/sphere.txt");
    goalCrystal = &NewModel()->Load("models/goal_crystal.obj");
}

Model* ModelRegistry::Get(ModelId id) const
{
    switch (id) {
    case ModelId::Cube:
        return cube;
    case ModelId::Knot:
        return knot;
    case ModelId::Mjolnir:
        return mjolnir;
    case ModelId::Sphere:
        return sphere;
    case ModelId::GoalCrystal:
        return goalCrystal;
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return nullptr;
}
