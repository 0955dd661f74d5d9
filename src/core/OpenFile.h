#pragma once

#include <cstdio>
#include <string>

// Opens the file named `path` with std::fopen's `mode`; nothing (nullptr) when it cannot be opened. The
// name is UTF-8, as the game's command line hands it over on every system: on Windows, where the C
// runtime's fopen would read it in the local code page, it is opened by its UTF-16 name instead, and a
// name that is not valid UTF-8 cannot be opened.
std::FILE* OpenFile(const std::string& path, const char* mode);
