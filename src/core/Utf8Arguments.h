#pragma once

#include <string>
#include <vector>

// A program's command line as UTF-8 on every system, for the tools, which have no SDL entry point to do
// it for them. On Windows main's argv comes in the local code page, where a name such as
// labyrinthe-été.txt may arrive mangled; the arguments are read again from the system's UTF-16 command
// line instead. Elsewhere they are argv as given.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);

    int Count() const { return static_cast<int>(pointers.size()) - 1; }
    // The arguments in argv's shape, the program's name first and a null last; valid while this lives.
    char** Values() { return pointers.data(); }

private:
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};
