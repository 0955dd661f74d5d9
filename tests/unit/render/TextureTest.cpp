#include "render/Texture.h"

#include "render/RenderState.h"
#include "support/ProcessExit.h"
#include "support/RecordingGL.h"
#include "support/ConsoleCapture.h"
#include "support/ScratchFolder.h"
#include "support/TestPrinting.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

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

// The recording GL and a folder of images; a fresh render state for each test.
class TextureTest : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingGL::Install();
    }
    RenderState renderState;  // where the set-up records its handles

    // Saves the picture as a BMP from a surface of `format` and checks SDL reads it back in that depth.
    std::string SavePicture(const std::string& name, Uint32 format)
    {
        SDL_Surface* surface = PictureSurface(format);
        const std::string path = folder.Path(name);
        EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
        return path;
    }

    // The one glTexImage2D call's pixels, row by row, without the padding bytes.
    static std::vector<std::vector<uint8_t>> UploadedRows()
    {
        const std::vector<GLCall> uploads = RecordingGL::CallsNamed("glTexImage2D");
        std::vector<std::vector<uint8_t>> rows;
        if (uploads.size() != 1 || uploads[0].bytes.size() != paddedRow * height) {
            ADD_FAILURE() << "expected one upload of " << paddedRow * height << " bytes";
            return rows;
        }
        for (int y = 0; y < height; ++y) {
            const auto start = uploads[0].bytes.begin() + static_cast<std::ptrdiff_t>(paddedRow * y);
            rows.emplace_back(start, start + width * 3);
        }
        return rows;
    }

    // The picture as blue-green-red rows, top row first.
    static std::vector<std::vector<uint8_t>> PictureRows()
    {
        std::vector<std::vector<uint8_t>> rows(height);
        for (int y = 0; y < height; ++y) {
            for (const SDL_Color& c : picture[y]) rows[y].insert(rows[y].end(), {c.b, c.g, c.r});
        }
        return rows;
    }

    ScratchFolder folder;
};

TEST_F(TextureTest, UploadsWithRepeatWrappingAndMipmapsAndNoFilter)
{
    const std::string path = SavePicture("stone_wall.bmp", SDL_PIXELFORMAT_BGR24);
    LoadTexture(renderState.wallTexture, path.c_str());

    // The largest texture is asked for first, to check the image's declared size against it.
    ASSERT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glGetIntegerv", "glGenTextures", "glActiveTexture", "glBindTexture",
                                        "glTexParameteri", "glTexParameteri", "glTexImage2D", "glGenerateMipmap"}));
    EXPECT_EQ(RecordingGL::Calls()[0].args[0], GL_MAX_TEXTURE_SIZE);
    const std::vector<GLCall> calls(RecordingGL::Calls().begin() + 1, RecordingGL::Calls().end());
    EXPECT_NE(renderState.wallTexture, 0u);
    EXPECT_EQ(calls[1].args[0], GL_TEXTURE0);
    EXPECT_EQ(calls[2].args, (std::vector<long long>{GL_TEXTURE_2D, renderState.wallTexture}));
    EXPECT_EQ(calls[3].args, (std::vector<long long>{GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT}));
    EXPECT_EQ(calls[4].args, (std::vector<long long>{GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT}));
    EXPECT_EQ(calls[5].args, (std::vector<long long>{GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGR,
                                                     GL_UNSIGNED_BYTE}));
    EXPECT_EQ(calls[6].args[0], GL_TEXTURE_2D);
    EXPECT_EQ(UploadedRows(), PictureRows()) << "rows kept, top row first";

    LoadTexture(renderState.floorTexture, path.c_str());
    EXPECT_NE(renderState.floorTexture, 0u);
    EXPECT_NE(renderState.floorTexture, renderState.wallTexture);
}

struct FormatCase {
    const char* name;
    Uint32 format;   // the surface the BMP is saved from; INDEX4 for the 4-bit file written by hand
    int fileDepth;   // the depth SDL reads the file back in
};

class TextureConversion : public TextureTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(TextureConversion, AnyDepthArrivesAsBlueGreenRedRows)
{
    const std::string path = GetParam().format == SDL_PIXELFORMAT_INDEX4MSB
                                 ? folder.Write("image.bmp", FourBitBmp())
                                 : SavePicture("image.bmp", GetParam().format);
    SDL_Surface* asRead = SDL_LoadBMP(path.c_str());
    ASSERT_NE(asRead, nullptr) << SDL_GetError();
    EXPECT_EQ(asRead->format->BitsPerPixel, GetParam().fileDepth);
    SDL_FreeSurface(asRead);

    GLuint slot = 0;
    LoadTexture(slot, path.c_str());
    EXPECT_EQ(UploadedRows(), PictureRows());
}

INSTANTIATE_TEST_SUITE_P(Depths, TextureConversion,
                         testing::Values(FormatCase{"TwentyFourBit", SDL_PIXELFORMAT_BGR24, 24},
                                         FormatCase{"EightBitPalette", SDL_PIXELFORMAT_INDEX8, 8},
                                         FormatCase{"ThirtyTwoBitWithAlpha", SDL_PIXELFORMAT_ARGB8888, 32},
                                         FormatCase{"FourBitPalette", SDL_PIXELFORMAT_INDEX4MSB, 8}),
                         [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(TextureTest, RowsOfAnotherPitchAreRepacked)
{
    std::vector<uint8_t> pixels(16 * height, 0xEE);  // 16-byte rows: 4 more than OpenGL expects
    const std::vector<std::vector<uint8_t>> rows = PictureRows();
    for (int y = 0; y < height; ++y) std::copy(rows[y].begin(), rows[y].end(), pixels.begin() + 16 * y);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 24, 16, SDL_PIXELFORMAT_BGR24);

    GLuint slot = 0;
    UploadTexture(slot, surface);
    SDL_FreeSurface(surface);
    EXPECT_EQ(UploadedRows(), rows);
}

struct UnreadableCase {
    const char* name;
    std::string content;  // written as the image unless empty
};

class TextureUnreadable : public TextureTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(TextureUnreadable, StopsWithSdlsReasonBeforeAnyTexture)
{
    const std::string path = GetParam().content.empty() ? folder.Path("stone_wall.bmp")
                                                         : folder.Write("stone_wall.bmp", GetParam().content);
    ConsoleCapture capture;
    const ProcessExit exit = ExpectProcessExit([&] { LoadTexture(renderState.wallTexture, path.c_str()); });
    const std::string output = capture.Text();
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(std::string(exit.what()), "Error: \"" + std::string(SDL_GetError()) + "\"\n");
    EXPECT_EQ(output, exit.what());
    EXPECT_GT(std::string(SDL_GetError()).size(), 0u);
    EXPECT_TRUE(RecordingGL::Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, TextureUnreadable,
                         testing::Values(UnreadableCase{"Missing", ""}, UnreadableCase{"NotABmp", "plain text"}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// Opened before loading, a missing image is reported with the open error, which names the file.
TEST_F(TextureTest, AMissingImageIsNamedByTheOpenError)
{
    const std::string path = folder.Path("stone_wall.bmp");
    EXPECT_FATAL(LoadTexture(renderState.wallTexture, path.c_str()), "Error: \"Couldn't open " + path + "\"\n");
    EXPECT_TRUE(RecordingGL::Calls().empty());
}

} // namespace
