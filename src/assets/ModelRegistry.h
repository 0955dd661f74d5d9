#pragma once

#include "assets/DataFiles.h"
#include "core/Failure.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Model;

// The built-in models. The registry owns the models it loads and lays their ranges back to back in the
// shared vertex buffer, in loading order.
class ModelRegistry {
public:
    Model* cube = nullptr;
    Model* knot = nullptr;
    Model* mjolnir = nullptr;
    Model* sphere = nullptr;
    Model* goalCrystal = nullptr;

    ModelRegistry();
    // A registry that only points at five models owned and placed elsewhere (tests and tools).
    ModelRegistry(Model* cube, Model* knot, Model* mjolnir, Model* sphere, Model* goalCrystal);
    ~ModelRegistry();
    ModelRegistry(ModelRegistry&&) noexcept;
    ModelRegistry& operator=(ModelRegistry&&) noexcept;

    // Loads the five model files in ModelId order; stops at the first that fails and answers why (the
    // models before it stay loaded).
    [[nodiscard]] std::optional<Failure> LoadModels();
    // The model of `id`, or null before LoadModels.
    Model* Get(ModelId id) const;
    // Every model loaded here, in loading order, which is also the order of their ranges in the buffer.
    std::vector<Model*> LoadedModels() const;
    // The vertex count of every loaded model together: the size of the shared buffer.
    int TotalVertexCount() const { return totalVertexCount; }

private:
    // Reads one model file, gives the model the next free range, keeps it and points `slot` at it.
    std::optional<Failure> Load(const std::string& path, Model*& slot);

    std::vector<std::unique_ptr<Model>> loaded;
    int totalVertexCount = 0;
};
