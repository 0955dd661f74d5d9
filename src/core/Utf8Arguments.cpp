#include "core/Utf8Arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32

std::string Narrow(const wchar_t* wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();
    return text;
}

// The command line as the system holds it, split as the C runtime splits argv. Should it not split into
// as many arguments as argv holds, argv is what the program was given.
std::vector<std::string> ReadArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            arguments.push_back(Narrow(wide[i]));
        }
        LocalFree(wide);
    }
    if (count != argc) {
        arguments.assign(argv, argv + argc);
    }
    return arguments;
}

#else

std::vector<std::string> ReadArguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

#endif

} // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) : arguments(ReadArguments(argc, argv))
{
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
}
