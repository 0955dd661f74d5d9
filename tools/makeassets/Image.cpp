/*
 * Both SetPixel overloads hand their components to Store, which converts them to interleaved
 * bytes.
 */
#include "Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>

Image::Image(int width, int height, Channels channels)
    : width(width), height(height), channels(channels), bytes(size_t(width) * height * channels, 0)
{
}

void Image::SetPixel(int x, int y, const glm::dvec3& colour)
{
    Store(x, y, &colour[0], 3);
}

void Image::SetPixel(int x, int y, const glm::dvec4& colour)
{
    Store(x, y, &colour[0], 4);
}

void Image::Store(int x, int y, const double* values, int count)
{
    assert(count == channels);
    // In an RGB picture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27.
    size_t at = (size_t(y) * width + x) * channels;
    for (int c = 0; c < count; ++c) {
        // Clamping first keeps the rounded value within a byte.
        double value = std::clamp(values[c], 0.0, 1.0) * 255.0;
        bytes[at + c] = std::uint8_t(std::lround(value));
    }
}
