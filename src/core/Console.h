#pragma once

#include <functional>
#include <string_view>

// Interim (until the console sink lands on main): the game's console text.
void ConsoleWrite(std::string_view text);
void SetConsoleSink(std::function<void(std::string_view)> sink);
