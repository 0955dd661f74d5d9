// The committed wall and floor pictures: the BMP layout the texture upload expects, read as the game reads
// it, and tiles without seams.

#include "ShippedData.h"

#include "assets/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace ShippedData;

// A little-endian field of the file.
std::uint32_t Field(const std::string& bytes, size_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) {
        value = value << 8 | std::uint8_t(bytes[at + k]);
    }
    return value;
}

class Picture : public testing::TestWithParam<const char*> {};

// What SDL and the upload expect: a 24-bit uncompressed BMP with a BITMAPINFOHEADER, 256 by 256,
// rows bottom-up and padded to 4 bytes.
TEST_P(Picture, IsAnUncompressed24BitBmp)
{
    std::string bytes = ReadBytes(DataPath(GetParam()));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), bytes.size());
    EXPECT_EQ(Field(bytes, 10, 4), 54u);
    EXPECT_EQ(Field(bytes, 14, 4), 40u);
    EXPECT_EQ(Field(bytes, 18, 4), 256u);
    EXPECT_EQ(Field(bytes, 22, 4), 256u);
    EXPECT_EQ(Field(bytes, 26, 2), 1u);
    EXPECT_EQ(Field(bytes, 28, 2), 24u);
    EXPECT_EQ(Field(bytes, 30, 4), 0u);
    EXPECT_EQ(bytes.size(), 54u + 256u * 256u * 3u);
}

// Mean difference in brightness between columns (or rows) `a` and `b` of a 256 by 256 picture.
double LineDifference(const std::string& bytes, int a, int b, bool columns)
{
    double sum = 0.0;
    for (int k = 0; k < 256; ++k) {
        size_t first = 54 + (columns ? size_t(k) * 768 + a * 3 : size_t(a) * 768 + k * 3);
        size_t second = 54 + (columns ? size_t(k) * 768 + b * 3 : size_t(b) * 768 + k * 3);
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(int(std::uint8_t(bytes[first + c])) - int(std::uint8_t(bytes[second + c])));
        }
    }
    return sum / (256 * 3);
}

// The texture repeats across every wall and floor: the jump from the last column (row) back to the
// first is no larger than between neighbours inside, and the picture is not a flat colour.
TEST_P(Picture, TilesWithoutSeamsAndHasDetail)
{
    std::string bytes = ReadBytes(DataPath(GetParam()));
    ASSERT_EQ(bytes.size(), 54u + 256u * 256u * 3u);
    for (bool columns : {true, false}) {
        double inside = 0.0;
        for (int k = 0; k < 255; ++k) {
            inside += LineDifference(bytes, k, k + 1, columns) / 255.0;
        }
        EXPECT_LT(LineDifference(bytes, 255, 0, columns), 2.0 * inside) << (columns ? "columns" : "rows");
        EXPECT_GT(inside, 2.0) << "no detail";
    }
}

// The game reads the file's rows top row first: the file's last row (BMP rows run bottom-up) comes first.
TEST_P(Picture, ReadsTopRowFirstAsItsOwnRows)
{
    const std::string bytes = ReadBytes(DataPath(GetParam()));
    ASSERT_EQ(bytes.size(), 54u + 256u * 256u * 3u);
    const Result<Image> image = ReadImage(DataPath(GetParam()).string(), 16384, ChannelOrder::BlueGreenRed);
    ASSERT_TRUE(image) << image.Error().message;
    ASSERT_EQ(image->width, 256);
    ASSERT_EQ(image->height, 256);
    ASSERT_EQ(image->RowBytes(), 768u);
    for (size_t row = 0; row < 256; ++row) {
        const std::string fileRow = bytes.substr(54 + (255 - row) * 768, 768);
        const std::string imageRow(image->pixels.begin() + static_cast<std::ptrdiff_t>(row * 768),
                                   image->pixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * 768));
        ASSERT_EQ(imageRow, fileRow) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Textures, Picture, testing::Values("stone_wall.bmp", "stone_floor.bmp"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return fs::path(info.param).stem().string().substr(6);
                         });

}  // namespace
