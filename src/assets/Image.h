#pragma once

#include "core/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// The order of a pixel's three bytes.
enum class ChannelOrder { BlueGreenRed, RedGreenBlue };

// A picture in memory: width by height pixels of three bytes each in `order`, top row first, each row
// padded with zeros to a multiple of four bytes (the rows OpenGL reads at its default unpack alignment).
struct Image {
    int width = 0;
    int height = 0;
    ChannelOrder order = ChannelOrder::BlueGreenRed;
    std::vector<std::uint8_t> pixels;

    // The length of a padded row.
    std::size_t RowBytes() const;
};

// Reads a BMP file of any depth as an image of `order`. A file SDL cannot open or load fails with SDL's
// reason; a file whose header declares a size wider or taller than `largestSide` (no limit when it is
// not positive), or more pixels than the file itself can hold, fails naming the file before anything is
// allocated for its pixels. Each failure is one line: Error: "the reason".
Result<Image> ReadImage(const std::string& fileName, int largestSide, ChannelOrder order);

// The pixels of a surface of any format and row length as an image of `order`; the surface is left as
// it is. Fails with SDL's reason when SDL cannot convert it.
Result<Image> ImageFromSurface(SDL_Surface* surface, ChannelOrder order);
