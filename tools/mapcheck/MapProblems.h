#pragma once

#include "MapLayout.h"

#include <string>
#include <vector>

// The things a map author wants to know about a map that loads, each naming its cells by column and row:
// a missing or doubled spawn or goal, gaps in the outer wall, unrecognised characters, keys or doors whose
// letter has no partner, and doors not set between two walls. Empty when there is nothing to say.
std::vector<std::string> FindMapProblems(const MapLayout& layout);
