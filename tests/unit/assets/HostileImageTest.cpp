// Images no one here made: every declared size, depth and cut is either refused with the image error
// line naming the file, before its pixels are allocated, or read by SDL and by the game alike, with the
// same pixels; SDL never gets to allocate much more than the file's own size, or for a run-length encoded
// image (which may end early and leave the rest blank) than its declared pixels.

#include "assets/Image.h"

#include "support/ConsoleCapture.h"
#include "support/FailsWith.h"
#include "support/ScratchFolder.h"
#include "support/TestPrinting.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TestPrinting::PrintTo;

// What the generator writes: a BMP with a 40-byte info header; -1 means "as a sound file would have it".
struct BmpRecipe {
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bits = 24;
    uint32_t compression = 0;
    int64_t pixelOffset = -1;  // default: right after the headers and the palette
    int64_t dataBytes = -1;    // default: the padded rows the size declares
    int64_t cutAt = -1;        // cut the whole file to this many bytes
    std::string data;          // pixel data given as is, instead of zeros
};

void Put(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Writes the BMP the recipe describes; a depth of 8 bits or less gets a full grey palette.
std::string MakeBmp(const BmpRecipe& recipe)
{
    const bool paletted = recipe.bits >= 1 && recipe.bits <= 8;
    const uint32_t colours = paletted ? (1u << recipe.bits) : 0;
    const int64_t rowBytes = (static_cast<int64_t>(recipe.width) * recipe.bits + 31) / 32 * 4;
    const int64_t fullData = rowBytes * std::abs(static_cast<int64_t>(recipe.height));
    std::string pixels = recipe.data;
    if (pixels.empty()) {
        pixels.assign(static_cast<size_t>(std::clamp<int64_t>(recipe.dataBytes >= 0 ? recipe.dataBytes : fullData, 0, 1 << 20)),
                      '\x11');
    }
    const uint32_t offset = static_cast<uint32_t>(recipe.pixelOffset >= 0 ? recipe.pixelOffset : 54 + 4 * colours);
    std::string bmp = "BM";
    Put(bmp, static_cast<uint32_t>(54 + 4 * colours + pixels.size()), 4);
    Put(bmp, 0, 4);
    Put(bmp, offset, 4);
    Put(bmp, 40, 4);
    Put(bmp, static_cast<uint32_t>(recipe.width), 4);
    Put(bmp, static_cast<uint32_t>(recipe.height), 4);
    Put(bmp, 1, 2);
    Put(bmp, recipe.bits, 2);
    Put(bmp, recipe.compression, 4);
    Put(bmp, static_cast<uint32_t>(pixels.size()), 4);
    Put(bmp, 2835, 4), Put(bmp, 2835, 4), Put(bmp, 0, 4), Put(bmp, 0, 4);
    for (uint32_t i = 0; i < colours; ++i) {
        const uint32_t grey = colours > 1 ? i * 255 / (colours - 1) : 0;
        Put(bmp, grey | (grey << 8) | (grey << 16), 4);
    }
    bmp += pixels;
    if (recipe.cutAt >= 0) bmp.resize(static_cast<size_t>(recipe.cutAt));
    return bmp;
}

// The largest single block SDL was asked for while a test ran.
size_t largestAllocation = 0;
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;

void* CountedMalloc(size_t size)
{
    largestAllocation = std::max(largestAllocation, size);
    return realMalloc(size);
}
void* CountedCalloc(size_t count, size_t size)
{
    largestAllocation = std::max(largestAllocation, count * size);
    return realCalloc(count, size);
}
void* CountedRealloc(void* block, size_t size)
{
    largestAllocation = std::max(largestAllocation, size);
    return realRealloc(block, size);
}

struct HostileCase {
    const char* name;
    BmpRecipe recipe;
    const char* refusal;  // what the error line says after the file's name; nullptr: the image loads
};

// The largest texture the images are read for, as a graphics driver might answer.
constexpr int largestTexture = 16384;

// Counts SDL's allocations.
class HostileImage : public testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
        SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, realFree);
        largestAllocation = 0;
    }
    void TearDown() override
    {
        SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
    }

    ScratchFolder folder;
};

// Room for SDL's own small blocks (format, palette) beside the pixels.
constexpr size_t smallBlocks = 4096;
// Pixels may grow in memory: a 1-bit pixel becomes a byte, then three bytes once converted.
constexpr size_t growth = 32;

bool IsRunLength(const BmpRecipe& recipe)
{
    return recipe.compression == 1 || recipe.compression == 2;
}

// The most SDL may ask for at once: a few times the file, or for a run-length encoded image its
// declared pixels at three bytes each once converted (rows padded).
size_t AllocationBound(const BmpRecipe& recipe, size_t fileBytes)
{
    size_t bound = fileBytes * growth + smallBlocks;
    if (IsRunLength(recipe)) {
        const int64_t pixels = static_cast<int64_t>(recipe.width + 4) * std::abs(static_cast<int64_t>(recipe.height));
        bound += static_cast<size_t>(std::clamp<int64_t>(pixels, 0, INT32_MAX)) * 4;
    }
    return bound;
}

// The pixels of an image as blue-green-red rows without their padding.
std::vector<uint8_t> Unpadded(const uint8_t* rows, size_t pitch, int width, int height)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + pitch * static_cast<size_t>(y);
        pixels.insert(pixels.end(), row, row + static_cast<size_t>(width) * 3);
    }
    return pixels;
}

// The pixels SDL itself reads from the file, as Unpadded gives them; empty when SDL refuses the file.
std::vector<uint8_t> PixelsSdlReads(const std::string& path)
{
    SDL_Surface* image = SDL_LoadBMP_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (image == nullptr) {
        return {};
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_BGR24, 0);
    SDL_FreeSurface(image);
    std::vector<uint8_t> pixels = Unpadded(static_cast<const uint8_t*>(converted->pixels),
                                           static_cast<size_t>(converted->pitch), converted->w, converted->h);
    SDL_FreeSurface(converted);
    return pixels;
}

TEST_P(HostileImage, IsRefusedNamingTheFileOrLoaded)
{
    const std::string bytes = MakeBmp(GetParam().recipe);
    const std::string path = folder.Write("stone_wall.bmp", bytes);
    ConsoleCapture capture;
    const Result<Image> image = ReadImage(path, largestTexture, ChannelOrder::BlueGreenRed);
    EXPECT_EQ(capture.Text(), "") << "the reader prints nothing of its own";

    if (GetParam().refusal == nullptr) {
        ASSERT_TRUE(image) << image.Error().message;
        EXPECT_EQ(image->width, GetParam().recipe.width);
        EXPECT_EQ(image->height, std::abs(static_cast<int64_t>(GetParam().recipe.height)));
        EXPECT_LE(largestAllocation, AllocationBound(GetParam().recipe, bytes.size()));
        const std::vector<uint8_t> sdlPixels = PixelsSdlReads(path);
        ASSERT_FALSE(sdlPixels.empty()) << "SDL refuses what the game read: " << SDL_GetError();
        EXPECT_TRUE(Unpadded(image->pixels.data(), image->RowBytes(), image->width, image->height) == sdlPixels)
            << "the game's pixels differ from SDL's";
    } else {
        EXPECT_TRUE(FailsWith(image, "Error: \"" + path + " " + GetParam().refusal + "\"\n"));
    }
    EXPECT_LE(largestAllocation, AllocationBound(GetParam().recipe, bytes.size()));
}

BmpRecipe Recipe(int32_t width, int32_t height, uint16_t bits)
{
    BmpRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.bits = bits;
    return recipe;
}

BmpRecipe With(BmpRecipe recipe, int64_t BmpRecipe::*field, int64_t value)
{
    recipe.*field = value;
    return recipe;
}

// A run-length encoded image of 8 bits (RLE8) or 4 bits (RLE4), its pixels given as runs and escapes:
// 00 00 ends a line, 00 01 the picture, 00 02 dx dy skips ahead, 00 n (n > 2) starts n pixels as they are.
BmpRecipe RunLength(int32_t width, int32_t height, uint16_t bits, std::string runs)
{
    BmpRecipe recipe = Recipe(width, height, bits);
    recipe.compression = bits == 8 ? 1 : 2;
    recipe.data = std::move(runs);
    return recipe;
}

// Run-length data from the bytes as written.
std::string Runs(std::initializer_list<uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

const BmpRecipe plain = Recipe(3, 2, 24);  // 54 bytes of headers, then two rows of 12 bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileImage,
    testing::Values(
        HostileCase{"HugeDeclaredSize", With(Recipe(60000, 60000, 24), &BmpRecipe::dataBytes, 0),
                    "declares 60000x60000 pixels, more than the largest texture of 16384x16384"},
        HostileCase{"TallerThanTheLargestTexture", With(Recipe(1, 16385, 8), &BmpRecipe::dataBytes, 0),
                    "declares 1x16385 pixels, more than the largest texture of 16384x16384"},
        HostileCase{"AsTallAsTheLargestTexture", Recipe(1, 16384, 8), nullptr},
        HostileCase{"AsTallAsTheLargestTextureTopDown", Recipe(1, -16384, 8), nullptr},
        HostileCase{"LargerThanItsFile", With(Recipe(300, 300, 24), &BmpRecipe::dataBytes, 10),
                    "declares 300x300 pixels of 24 bits, more than its 64 bytes hold"},
        HostileCase{"PixelOffsetPastTheEnd", With(plain, &BmpRecipe::pixelOffset, 1000000),
                    "declares 3x2 pixels of 24 bits, more than its 78 bytes hold"},
        HostileCase{"CutInTheSignature", With(plain, &BmpRecipe::cutAt, 3), "ends inside its header"},
        HostileCase{"CutInTheFileHeader", With(plain, &BmpRecipe::cutAt, 10), "ends inside its header"},
        HostileCase{"CutInTheInfoHeader", With(plain, &BmpRecipe::cutAt, 30), "ends inside its header"},
        HostileCase{"CutBeforeThePixels", With(plain, &BmpRecipe::cutAt, 54),
                    "declares 3x2 pixels of 24 bits, more than its 54 bytes hold"},
        HostileCase{"CutInTheFirstRow", With(plain, &BmpRecipe::cutAt, 60),
                    "declares 3x2 pixels of 24 bits, more than its 60 bytes hold"},
        HostileCase{"CutInTheLastRowsPadding", With(plain, &BmpRecipe::cutAt, 77),
                    "declares 3x2 pixels of 24 bits, more than its 77 bytes hold"},
        HostileCase{"ZeroWidth", Recipe(0, 2, 24), "declares a size of 0x2 pixels"},
        HostileCase{"ZeroHeight", Recipe(3, 0, 24), "declares a size of 3x0 pixels"},
        HostileCase{"NegativeWidth", Recipe(-3, 2, 24), "declares a size of -3x2 pixels"},
        HostileCase{"NegativeHeightRunsTopDown", Recipe(3, -2, 24), nullptr},
        HostileCase{"SmallestNegativeHeight", With(Recipe(3, INT32_MIN, 24), &BmpRecipe::dataBytes, 0),
                    "declares 3x2147483648 pixels, more than the largest texture of 16384x16384"},
        HostileCase{"ZeroBits", Recipe(3, 2, 0), "declares 0 bits per pixel, a depth BMP images do not have"},
        HostileCase{"SevenBits", Recipe(3, 2, 7), "declares 7 bits per pixel, a depth BMP images do not have"},
        HostileCase{"SixtyFourBits", Recipe(3, 2, 64), "declares 64 bits per pixel, a depth BMP images do not have"},
        HostileCase{"OneBit", Recipe(3, 2, 1), nullptr}, HostileCase{"TwoBits", Recipe(3, 2, 2), nullptr},
        HostileCase{"FourBits", Recipe(3, 2, 4), nullptr}, HostileCase{"EightBits", Recipe(3, 2, 8), nullptr},
        HostileCase{"SixteenBits", Recipe(3, 2, 16), nullptr}, HostileCase{"TwentyFourBits", plain, nullptr},
        HostileCase{"ThirtyTwoBits", Recipe(3, 2, 32), nullptr},
        HostileCase{"WideOneBitImage", Recipe(16384, 64, 1), nullptr},
        HostileCase{"RunLengthWithinItsRuns", RunLength(4, 1, 8, Runs({4, 1, 0, 1})), nullptr},
        // Valid run-length images that end early or skip ahead hold far more pixels than bytes.
        HostileCase{"Rle8WiderThanItsRuns", RunLength(16000, 1, 8, Runs({4, 1, 0, 1})), nullptr},
        HostileCase{"Rle8EndingAtOnce", RunLength(16, 16, 8, Runs({0, 1})), nullptr},
        HostileCase{"Rle4EndingAtOnce", RunLength(16, 16, 4, Runs({0, 1})), nullptr},
        HostileCase{"Rle8LargeFromAFewBytes", RunLength(2048, 2048, 8, Runs({0, 2, 200, 100, 9, 77, 0, 1})), nullptr},
        HostileCase{"Rle8RunsDeltasAndAbsoluteRuns",
                    RunLength(16, 4, 8,
                              Runs({3, 5, 0, 3, 1, 2, 3, 0, 0, 2, 4, 1, 2, 7, 0, 0, 16, 9, 0, 0, 0, 4, 10, 20, 30, 40, 0, 1})),
                    nullptr},
        HostileCase{"Rle4RunsDeltasAndAbsoluteRuns",
                    RunLength(16, 4, 4, Runs({5, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 0, 2, 3, 2, 3, 0xab, 0, 0, 0, 4, 0xcd, 0xef, 0, 1})),
                    nullptr},
        HostileCase{"Rle8LargerThanTheLargestTexture", RunLength(16385, 1, 8, Runs({0, 1})),
                    "declares 16385x1 pixels, more than the largest texture of 16384x16384"},
        HostileCase{"Rle4TallerThanTheLargestTexture", RunLength(1, 20000, 4, Runs({0, 1})),
                    "declares 1x20000 pixels, more than the largest texture of 16384x16384"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
