#pragma once

#include <glm/vec3.hpp>

// The colour of a map character, either case: keys and the doors of their letter share one, the goal is
// yellow, everything else green.
glm::vec3 ColorForCharacter(char character);
