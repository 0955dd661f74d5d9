#pragma once

#include <string>

// What a map author needs to hear when a map file is not the plain text the game reads, whatever the game
// then says of it: a map saved as UTF-16 (Windows PowerShell's > writes that, and so can editors), or one
// that starts with UTF-8's byte-order mark, which the game takes as part of the header. Empty when the
// file `text` is neither.
std::string EncodingProblem(const std::string& text);
