#pragma once

#include <glm/vec3.hpp>

#include <array>

// The colour of a map character, either case: keys and the doors of their letter share one, the goal is
// yellow, everything else green.
glm::vec3 ColorForCharacter(char character);

// The same colour as bytes, each channel rounded to the nearest of 0 to 255: how the map checker's picture
// and the page's map editor paint the letter.
std::array<int, 3> ColorBytesForCharacter(char character);
