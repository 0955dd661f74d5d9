#pragma once

// Interim, until the game's rules header lands.
namespace GameRules {
inline constexpr const char* winMessage = "Congratulations! You successfully completed the maze!\n";
}
