/*
 * Opens a file by its UTF-8 name: on Windows name and mode are both widened to UTF-16 first,
 * elsewhere they reach fopen untouched.
 */
#include "core/OpenFile.h"

#ifdef _WIN32

#include <windows.h>

namespace {

// `text` in UTF-16; false when it is not valid UTF-8.
bool Widen(const std::string& text, std::wstring& wide)
{
    wide.clear();
    // MultiByteToWideChar reports a zero length as an error, so empty text has to succeed here.
    if (text.empty()) {
        return true;
    }
    // With no output buffer this call only measures; MB_ERR_INVALID_CHARS makes malformed bytes
    // fail instead of being replaced.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        return false;
    }
    wide.resize(static_cast<size_t>(length));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                               wide.data(), length) == length;
}

} // namespace

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    std::wstring widePath;
    std::wstring wideMode;
    if (!Widen(path, widePath) || !Widen(mode, wideMode)) {
        return nullptr;
    }
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

#else

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

#endif
