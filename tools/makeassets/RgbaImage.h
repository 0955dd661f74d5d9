#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

// An RGB picture with straight (not premultiplied) alpha, rows from the top, 8 bits per channel.
class RgbaImage {
public:
    int width;
    int height;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, red first

    // A fully transparent picture of the given size.
    RgbaImage(int width, int height);

    // Stores a colour and its opacity given as 0..1 floats, rounded and clamped to bytes.
    void SetPixel(int x, int y, const glm::dvec4& colour);
};
