#pragma once

#include <optional>
#include <string>

// The whole file at `path` (UTF-8), byte for byte as stored (carriage returns and Ctrl-Z included) on every
// system; nothing when it cannot be opened or read (a directory).
std::optional<std::string> ReadTextFile(const std::string& path);
