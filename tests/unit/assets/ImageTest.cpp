// Reading BMP files into images: every depth arrives as padded three-byte rows in the order asked for, and
// a file that cannot be read fails with SDL's reason.

#include "assets/Image.h"

#include "support/FailsWith.h"
#include "support/ScratchFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A 3 by 2 picture: its width makes every 24-bit row need one byte of padding.
constexpr int width = 3;
constexpr int height = 2;
const SDL_Color picture[height][width] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{255, 255, 255, 255}, {0, 0, 0, 255}, {10, 20, 30, 255}},
};
constexpr size_t paddedRow = 12;

// A surface of `format` showing the picture; paletted formats get the picture's colours as palette.
SDL_Surface* PictureSurface(Uint32 format)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format);
    if (surface->format->palette != nullptr) {
        SDL_SetPaletteColors(surface->format->palette, &picture[0][0], 0, width * height);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color& c = picture[y][x];
            SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
        }
    }
    return surface;
}

// A 4-bit paletted BMP of the picture, written by hand since SDL saves no 4-bit files.
std::string FourBitBmp()
{
    std::string bmp;
    auto put = [&bmp](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const uint32_t rowBytes = 4;  // 3 pixels of 4 bits, padded to four bytes
    const uint32_t pixelOffset = 14 + 40 + 16 * 4;
    put('B' | ('M' << 8), 2), put(pixelOffset + rowBytes * height, 4), put(0, 4), put(pixelOffset, 4);
    put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(4, 2), put(0, 4), put(rowBytes * height, 4);
    put(2835, 4), put(2835, 4), put(16, 4), put(0, 4);
    for (int i = 0; i < 16; ++i) {
        const SDL_Color c = i < width * height ? picture[i / width][i % width] : SDL_Color{0, 0, 0, 0};
        put(c.b | (c.g << 8) | (c.r << 16), 4);
    }
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        const int first = y * width;
        put(static_cast<uint32_t>(((first << 4) | (first + 1)) | ((first + 2) << 12)), 4);
    }
    return bmp;
}

// A folder of images.
class ImageTest : public testing::Test {
protected:
    // Saves the picture as a BMP from a surface of `format`.
    std::string SavePicture(const std::string& name, Uint32 format)
    {
        SDL_Surface* surface = PictureSurface(format);
        const std::string path = folder.Path(name);
        EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
        return path;
    }

    // The image's rows without their padding; the padding itself must be zeros.
    static std::vector<std::vector<uint8_t>> Rows(const Image& image)
    {
        std::vector<std::vector<uint8_t>> rows;
        if (image.width != width || image.height != height || image.pixels.size() != paddedRow * height) {
            ADD_FAILURE() << "expected " << width << "x" << height << " pixels in " << paddedRow * height << " bytes";
            return rows;
        }
        for (int y = 0; y < height; ++y) {
            const auto start = image.pixels.begin() + static_cast<std::ptrdiff_t>(paddedRow * y);
            rows.emplace_back(start, start + width * 3);
            EXPECT_EQ(start[width * 3], 0) << "padding of row " << y;
        }
        return rows;
    }

    // The picture's rows in `order`, top row first.
    static std::vector<std::vector<uint8_t>> PictureRows(ChannelOrder order = ChannelOrder::BlueGreenRed)
    {
        std::vector<std::vector<uint8_t>> rows(height);
        for (int y = 0; y < height; ++y) {
            for (const SDL_Color& c : picture[y]) {
                if (order == ChannelOrder::BlueGreenRed) {
                    rows[y].insert(rows[y].end(), {c.b, c.g, c.r});
                } else {
                    rows[y].insert(rows[y].end(), {c.r, c.g, c.b});
                }
            }
        }
        return rows;
    }

    ScratchFolder folder;
};

struct FormatCase {
    const char* name;
    Uint32 format;   // the surface the BMP is saved from; INDEX4 for the 4-bit file written by hand
    int fileDepth;   // the depth SDL reads the file back in
};

class ImageConversion : public ImageTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(ImageConversion, AnyDepthArrivesAsPaddedRowsInEitherOrder)
{
    const std::string path = GetParam().format == SDL_PIXELFORMAT_INDEX4MSB
                                 ? folder.Write("image.bmp", FourBitBmp())
                                 : SavePicture("image.bmp", GetParam().format);
    SDL_Surface* asRead = SDL_LoadBMP(path.c_str());
    ASSERT_NE(asRead, nullptr) << SDL_GetError();
    EXPECT_EQ(asRead->format->BitsPerPixel, GetParam().fileDepth);
    SDL_FreeSurface(asRead);

    for (ChannelOrder order : {ChannelOrder::BlueGreenRed, ChannelOrder::RedGreenBlue}) {
        const Result<Image> image = ReadImage(path, 16384, order);
        ASSERT_TRUE(image) << image.Error().message;
        EXPECT_EQ(image->order, order);
        EXPECT_EQ(Rows(*image), PictureRows(order));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, ImageConversion,
                         testing::Values(FormatCase{"TwentyFourBit", SDL_PIXELFORMAT_BGR24, 24},
                                         FormatCase{"EightBitPalette", SDL_PIXELFORMAT_INDEX8, 8},
                                         FormatCase{"ThirtyTwoBitWithAlpha", SDL_PIXELFORMAT_ARGB8888, 32},
                                         FormatCase{"FourBitPalette", SDL_PIXELFORMAT_INDEX4MSB, 8}),
                         [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(ImageTest, RowsOfAnotherPitchAreRepacked)
{
    std::vector<uint8_t> pixels(16 * height, 0xEE);  // 16-byte rows: 4 more than OpenGL expects
    const std::vector<std::vector<uint8_t>> rows = PictureRows();
    for (int y = 0; y < height; ++y) std::copy(rows[y].begin(), rows[y].end(), pixels.begin() + 16 * y);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 24, 16, SDL_PIXELFORMAT_BGR24);

    const Result<Image> image = ImageFromSurface(surface, ChannelOrder::BlueGreenRed);
    SDL_FreeSurface(surface);
    ASSERT_TRUE(image);
    EXPECT_EQ(Rows(*image), rows);
}

struct UnreadableCase {
    const char* name;
    std::string content;  // written as the image unless empty
};

class ImageUnreadable : public ImageTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ImageUnreadable, FailsWithSdlsReason)
{
    const std::string path = GetParam().content.empty() ? folder.Path("stone_wall.bmp")
                                                         : folder.Write("stone_wall.bmp", GetParam().content);
    const Result<Image> image = ReadImage(path, 16384, ChannelOrder::BlueGreenRed);
    EXPECT_GT(std::string(SDL_GetError()).size(), 0u);
    EXPECT_TRUE(FailsWith(image, "Error: \"" + std::string(SDL_GetError()) + "\"\n"));
}

INSTANTIATE_TEST_SUITE_P(Files, ImageUnreadable,
                         testing::Values(UnreadableCase{"Missing", ""}, UnreadableCase{"NotABmp", "plain text"}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// Opened before loading, a missing image is reported with the open error, which names the file.
TEST_F(ImageTest, AMissingImageIsNamedByTheOpenError)
{
    const std::string path = folder.Path("stone_wall.bmp");
    EXPECT_TRUE(FailsWith(ReadImage(path, 16384, ChannelOrder::BlueGreenRed), "Error: \"Couldn't open " + path + "\"\n"));
}

} // namespace
