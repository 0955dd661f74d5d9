#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

// An RGB picture, rows from the top, 8 bits per channel.
class Image {
public:
    int width;
    int height;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, red first

    // A black picture of the given size.
    Image(int width, int height);

    // Stores a colour given as 0..1 floats, rounded and clamped to bytes.
    void SetPixel(int x, int y, const glm::dvec3& colour);
};
