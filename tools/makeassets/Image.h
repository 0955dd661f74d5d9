#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

// A picture, rows from the top, 8 bits per channel, red first: RGB for the textures, or RGBA with straight
// (not premultiplied) alpha for the icon.
class Image {
public:
    enum Channels { Rgb = 3, Rgba = 4 };

    int width;
    int height;
    Channels channels;
    std::vector<std::uint8_t> bytes;  // width * height * channels

    // A black picture, or with alpha a fully transparent one.
    Image(int width, int height, Channels channels);

    // Stores a colour, or a colour and its opacity, given as 0..1 floats, rounded and clamped to bytes; the
    // vector's size must be the picture's channel count.
    void SetPixel(int x, int y, const glm::dvec3& colour);
    void SetPixel(int x, int y, const glm::dvec4& colour);

private:
    void Store(int x, int y, const double* values, int count);
};
