#pragma once

#include "Image.h"

#include <string>

// The picture as a 24-bit uncompressed BMP file (BITMAPINFOHEADER, BI_RGB): rows stored bottom-up,
// blue-green-red, each padded to a multiple of 4 bytes.
std::string EncodeBmp(const Image& image);
