#pragma once

#include <string>
#include <string_view>

// What the game tells the page around it (web/page.js).

// The game's state as the page shows it.
enum class PageState { Loading, Playing, Won, Failed };

// Appends console text to the page's console panel.
void PageConsole(std::string_view text);

// Tells the page the game's state; `detail` is the message of a win or a failure.
void PageShowState(PageState state, const std::string& detail = "");
