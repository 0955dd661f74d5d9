#include "core/TextFile.h"

#include "core/OpenFile.h"

#include <cstdio>

std::optional<std::string> ReadTextFile(const std::string& path)
{
    // Binary mode: on Windows text mode would turn CR LF into LF and stop at a Ctrl-Z byte.
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, count);
    }
    // A directory opens on some systems but cannot be read: that is a file that cannot be opened.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return text;
}
