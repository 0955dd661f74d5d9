/*
 * Maps a map letter to its colour, as floats or as bytes derived from those floats, so the two
 * forms cannot drift apart.
 */
#include "assets/ColorForCharacter.h"

#include <cctype>
#include <cmath>

glm::vec3 ColorForCharacter(char character)
{
    // The cast is needed because tolower is undefined for negative char values.
    switch (std::tolower(static_cast<unsigned char>(character))) {
    case 'a': return {1.0f, 0.9f, 0.0f};
    case 'b': return {0.3f, 0.5f, 0.8f};
    case 'c': return {0.5f, 0.7f, 0.1f};
    case 'd': return {0.1f, 0.2f, 0.1f};
    case 'e': return {0.8f, 0.2f, 0.8f};
    case 'g': return {1.0f, 1.0f, 0.0f};
    default: return {0.0f, 1.0f, 0.0f};
    }
}

std::array<int, 3> ColorBytesForCharacter(char character)
{
    const glm::vec3 colour = ColorForCharacter(character) * 255.0f;
    // Rounded, since truncation would lose a step when a product lands just under a whole number;
    // 'e' gives 204, 51, 204.
    return {static_cast<int>(std::lround(colour.r)), static_cast<int>(std::lround(colour.g)),
            static_cast<int>(std::lround(colour.b))};
}
