/*
 * Keeps a picture as one flat byte array, four bytes a pixel, and turns colours into bytes as they
 * are stored.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cmath>

RgbaImage::RgbaImage(int width, int height) : width(width), height(height), rgba(size_t(width) * height * 4, 0) {}

void RgbaImage::SetPixel(int x, int y, const glm::dvec4& colour)
{
    size_t at = (size_t(y) * width + x) * 4;
    for (int c = 0; c < 4; ++c) {
        // An input of 0.5 gives 127.5, which lround takes to 128.
        double value = std::clamp(colour[c], 0.0, 1.0) * 255.0;
        rgba[at + c] = std::uint8_t(std::lround(value));
    }
}
