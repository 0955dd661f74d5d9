#include "Image.h"

#include <algorithm>
#include <cmath>

Image::Image(int width, int height) : width(width), height(height), rgb(size_t(width) * height * 3, 0) {}

void Image::SetPixel(int x, int y, const glm::dvec3& colour)
{
    size_t at = (size_t(y) * width + x) * 3;
    for (int c = 0; c < 3; ++c) {
        double value = std::clamp(colour[c], 0.0, 1.0) * 255.0;
        rgb[at + c] = std::uint8_t(std::lround(value));
    }
}
