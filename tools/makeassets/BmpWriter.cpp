/*
 * Builds a whole BMP file in memory as a string: the two headers field by field, then the pixel
 * rows. The fields have no names in the output, so their order and byte counts are the format
 * itself; the sizes are computed first because the headers state them.
 */
#include "BmpWriter.h"

namespace {

// Appends `value` as `bytes` little-endian bytes.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        out += char((value >> (8 * k)) & 0xFF);
    }
}

}  // namespace

std::string EncodeBmp(const Image& image)
{
    const std::uint32_t headerSize = 14 + 40;
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
    std::uint32_t rowSize = (std::uint32_t(image.width) * 3 + 3) / 4 * 4;
    std::uint32_t pixelSize = rowSize * std::uint32_t(image.height);
    std::string out;
    out += "BM";
    PutLittleEndian(out, headerSize + pixelSize, 4);  // file size
    PutLittleEndian(out, 0, 4);                       // reserved
    PutLittleEndian(out, headerSize, 4);              // offset of the pixels
    PutLittleEndian(out, 40, 4);                      // BITMAPINFOHEADER
    PutLittleEndian(out, std::uint32_t(image.width), 4);
    PutLittleEndian(out, std::uint32_t(image.height), 4);  // positive: bottom-up
    PutLittleEndian(out, 1, 2);                            // planes
    PutLittleEndian(out, 24, 2);                           // bits per pixel
    PutLittleEndian(out, 0, 4);                            // BI_RGB
    PutLittleEndian(out, pixelSize, 4);
    PutLittleEndian(out, 2835, 4);  // 72 dots per inch, both ways
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);  // palette colours
    PutLittleEndian(out, 0, 4);  // important colours
    // Starts from the image's last row, to match the positive height in the header.
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            // Reads three bytes per pixel, so the image needs at least three channels; a fourth is
            // skipped.
            const std::uint8_t* pixel = &image.bytes[(size_t(y) * image.width + x) * image.channels];
            row += char(pixel[2]);
            row += char(pixel[1]);
            row += char(pixel[0]);
        }
        row.resize(rowSize, '\0');
        out += row;
    }
    return out;
}
