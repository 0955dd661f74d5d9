/*
 * Lays out a header, one entry per picture, then the PNG bytes. The entries hold offsets from the
 * start of the file, so all sizes are summed before any picture is appended.
 */
#include "IcoWriter.h"

#include <cstdint>

namespace {

void PutLittleEndian(std::string& bytes, std::uint32_t value, int count)
{
    for (int k = 0; k < count; ++k) {
        // Lowest byte first: 256 with a count of 2 becomes 0, 1.
        bytes.push_back(static_cast<char>(value >> (8 * k) & 0xff));
    }
}

} // namespace

std::string EncodeIco(const std::vector<IconPicture>& pictures)
{
    const std::uint32_t headerSize = 6;
    const std::uint32_t entrySize = 16;
    std::string bytes;
    PutLittleEndian(bytes, 0, 2);  // reserved
    PutLittleEndian(bytes, 1, 2);  // an icon, not a cursor
    PutLittleEndian(bytes, static_cast<std::uint32_t>(pictures.size()), 2);
    // The first PNG follows the whole table: with two pictures it starts at 6 + 16 * 2 = 38.
    std::uint32_t offset = headerSize + entrySize * static_cast<std::uint32_t>(pictures.size());
    for (const IconPicture& picture : pictures) {
        // A size byte of 0 stands for 256.
        const std::uint32_t side = static_cast<std::uint32_t>(picture.size) & 0xff;
        PutLittleEndian(bytes, side, 1);
        PutLittleEndian(bytes, side, 1);
        PutLittleEndian(bytes, 0, 1);   // no palette
        PutLittleEndian(bytes, 0, 1);   // reserved
        PutLittleEndian(bytes, 1, 2);   // colour planes
        PutLittleEndian(bytes, 32, 2);  // bits per pixel
        PutLittleEndian(bytes, static_cast<std::uint32_t>(picture.png.size()), 4);
        PutLittleEndian(bytes, offset, 4);
        offset += static_cast<std::uint32_t>(picture.png.size());
    }
    // Must keep the order of the entries, since their offsets were added up in it.
    for (const IconPicture& picture : pictures) {
        bytes += picture.png;
    }
    return bytes;
}
