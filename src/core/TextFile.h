#pragma once

#include <optional>
#include <string>

// The whole file at `path`, opened in text mode; nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::string& path);
