#include "assets/ModelRegistry.h"

#include "assets/Model.h"

ModelRegistry::ModelRegistry() = default;

ModelRegistry::ModelRegistry(Model* cube, Model* knot, Model* mjolnir, Model* sphere, Model* goalCrystal)
    : cube(cube), knot(knot), mjolnir(mjolnir), sphere(sphere), goalCrystal(goalCrystal)
{
}

ModelRegistry::~ModelRegistry() = default;
ModelRegistry::ModelRegistry(ModelRegistry&&) noexcept = default;
ModelRegistry& ModelRegistry::operator=(ModelRegistry&&) noexcept = default;

void ModelRegistry::LoadModels()
{
    cube = Load("models/cube.txt");
    knot = Load("models/knot.txt");
    mjolnir = Load("models/mjolnir.obj");
    sphere = Load("models/sphere.txt");
    goalCrystal = Load("models/goal_crystal.obj");
}

// A model that fails to load ends the process before it is kept or counted.
Model* ModelRegistry::Load(const std::string& path)
{
    auto model = std::make_unique<Model>();
    model->Load(path);
    model->firstVertex = totalVertexCount;
    totalVertexCount += model->vertexCount;
    loaded.push_back(std::move(model));
    return loaded.back().get();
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
    return nullptr;
}

std::vector<Model*> ModelRegistry::LoadedModels() const
{
    std::vector<Model*> models;
    models.reserve(loaded.size());
    for (const std::unique_ptr<Model>& model : loaded) {
        models.push_back(model.get());
    }
    return models;
}
