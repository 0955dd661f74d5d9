#pragma once

#include "core/Result.h"

#include <memory>
#include <string>

class Map;
class ModelRegistry;

// Builds the level from the map file at `path` with the registry's models, on up to `threads` threads;
// the caller owns the level. The file's rows are echoed as they are read. An unreadable or malformed
// file, or a registry whose models are not all loaded, gives the failure instead, and nothing is built.
Result<std::unique_ptr<Map>> LoadLevel(const std::string& path, const ModelRegistry& models, unsigned threads);
