/*
 * Loads the built-in models one after another and hands them out by id. The list of unique
 * pointers owns them, while the named slots are plain pointers to the same objects. The running
 * vertex total places each new model directly behind the one before it.
 */
#include "assets/ModelRegistry.h"

#include "assets/Model.h"

#include <utility>

ModelRegistry::ModelRegistry() = default;

ModelRegistry::ModelRegistry(Model* cube, Model* knot, Model* mjolnir, Model* sphere, Model* goalCrystal)
    : cube(cube), knot(knot), mjolnir(mjolnir), sphere(sphere), goalCrystal(goalCrystal)
{
}

// Defaulted here because the header only declares Model, and destroying the owning list needs the
// full type.
ModelRegistry::~ModelRegistry() = default;
ModelRegistry::ModelRegistry(ModelRegistry&&) noexcept = default;
ModelRegistry& ModelRegistry::operator=(ModelRegistry&&) noexcept = default;

std::optional<Failure> ModelRegistry::LoadModels()
{
    // The slots' addresses are listed so that Load can set the members themselves.
    const std::pair<Model**, ModelId> files[] = {
        {&cube, ModelId::Cube},       {&knot, ModelId::Knot},
        {&mjolnir, ModelId::Mjolnir}, {&sphere, ModelId::Sphere},
        {&goalCrystal, ModelId::GoalCrystal},
    };
    for (const auto& [slot, id] : files) {
        if (std::optional<Failure> failure = Load(ModelFile(id), *slot)) {
            return failure;
        }
    }
    return std::nullopt;
}

// A model that fails to load is neither kept nor counted.
std::optional<Failure> ModelRegistry::Load(const std::string& path, Model*& slot)
{
    auto model = std::make_unique<Model>();
    if (std::optional<Failure> failure = model->Load(path)) {
        return failure;
    }
    // The total before adding is this model's start: counts of 36 and 100 give starts 0 and 36,
    // and a total of 136.
    model->firstVertex = totalVertexCount;
    totalVertexCount += model->vertexCount;
    loaded.push_back(std::move(model));
    // The slot stays valid as the list grows, since growth moves the unique pointers and not the
    // models.
    slot = loaded.back().get();
    return std::nullopt;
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
