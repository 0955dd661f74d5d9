#include "assets/ImageHeader.h"

#include "core/Console.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int64_t fileHeaderSize = 14;
constexpr uint32_t os2HeaderSize = 12;  // the oldest info header: 16-bit width and height
constexpr uint32_t rle8 = 1;
constexpr uint32_t rle4 = 2;

// A little-endian value of `bytes` bytes at `at`.
uint32_t Little(const uint8_t* at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | at[i];
    }
    return value;
}

bool IsBmpDepth(int bits)
{
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Whether the pixels the header declares fit in the bytes after the pixel offset: rows padded to four
// bytes, as the image loader reads every row of an uncompressed image whole. A run-length encoded image
// is not bounded by its file: its data may end early or skip ahead, leaving the rest of the picture
// blank, so a few bytes can make a valid image of any size. Divides rather than multiplies, so no
// declared size can overflow.
bool PixelsFitFile(const ImageHeader& header)
{
    if (header.compression == rle8 || header.compression == rle4) {
        return true;
    }
    const int64_t available = std::max<int64_t>(header.fileSize - header.pixelOffset, 0);
    const int64_t rows = std::llabs(header.height);
    const int64_t paddedRow = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    return rows <= available / paddedRow;
}

} // namespace

ImageHeader ReadImageHeader(SDL_RWops* file)
{
    ImageHeader header;
    uint8_t bytes[fileHeaderSize + 20] = {};
    const size_t got = SDL_RWread(file, bytes, 1, sizeof bytes);
    header.fileSize = SDL_RWsize(file);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    header.isBmp = got >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    const uint32_t infoSize = Little(bytes + 14, 4);
    const size_t needed = fileHeaderSize + (infoSize == os2HeaderSize ? os2HeaderSize : 20);
    if (!header.isBmp || got < needed) {
        return header;
    }
    header.complete = true;
    const uint8_t* info = bytes + fileHeaderSize;
    if (infoSize == os2HeaderSize) {
        header.width = Little(info + 4, 2);
        header.height = Little(info + 6, 2);
        header.bitsPerPixel = static_cast<int>(Little(info + 10, 2));
    } else {
        header.width = static_cast<int32_t>(Little(info + 4, 4));
        header.height = static_cast<int32_t>(Little(info + 8, 4));
        header.bitsPerPixel = static_cast<int>(Little(info + 14, 2));
        header.compression = Little(info + 16, 4);
    }
    header.pixelOffset = std::max<int64_t>(Little(bytes + 10, 4), fileHeaderSize + infoSize);
    return header;
}

std::string ImageHeaderProblem(const ImageHeader& header, const std::string& fileName, int largestSide)
{
    const char* name = fileName.c_str();
    if (!header.isBmp) {
        return "";
    }
    if (!header.complete) {
        return Format("%s ends inside its header", name);
    }
    const auto width = static_cast<long long>(header.width);
    const auto height = static_cast<long long>(header.height);
    if (header.width <= 0 || header.height == 0) {
        return Format("%s declares a size of %lldx%lld pixels", name, width, height);
    }
    if (!IsBmpDepth(header.bitsPerPixel)) {
        return Format("%s declares %d bits per pixel, a depth BMP images do not have", name, header.bitsPerPixel);
    }
    if (largestSide > 0 && (header.width > largestSide || std::llabs(header.height) > largestSide)) {
        return Format("%s declares %lldx%lld pixels, more than the largest texture of %dx%d", name, width,
                      std::llabs(height), largestSide, largestSide);
    }
    if (!PixelsFitFile(header)) {
        return Format("%s declares %lldx%lld pixels of %d bits, more than its %lld bytes hold", name, width,
                      std::llabs(height), header.bitsPerPixel, static_cast<long long>(header.fileSize));
    }
    return "";
}
