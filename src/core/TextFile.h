#pragma once

#include <optional>
#include <string>

// The whole file at `path` (UTF-8), byte for byte as it is on disk on every system; nothing when it
// cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::string& path);
