// Making textures of images: the OpenGL calls of one texture, and no texture at all for a file that
// cannot be read.

#include "render/Texture.h"

#include "render/RenderState.h"
#include "support/FailsWith.h"
#include "support/RecordingGL.h"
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

// The recording GL, whose largest texture is 16384, and a fresh render state for each test.
class TextureTest : public testing::Test {
protected:
    void SetUp() override { RecordingGL::Install(); }

    RenderState renderState;  // where the set-up records its handles
    ScratchFolder folder;
};

// A 3 by 2 image whose 9-byte rows are padded to 12: blue-green-red, as the desktop uploads it.
Image SmallImage()
{
    Image image;
    image.width = 3;
    image.height = 2;
    image.order = ChannelOrder::BlueGreenRed;
    image.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
    return image;
}

TEST_F(TextureTest, UploadsWithRepeatWrappingAndMipmapsAndNoFilter)
{
    const Image image = SmallImage();
    UploadTexture(renderState.wallTexture, image);

    ASSERT_EQ(RecordingGL::Names(),
              (std::vector<std::string>{"glGenTextures", "glActiveTexture", "glBindTexture", "glTexParameteri",
                                        "glTexParameteri", "glTexImage2D", "glGenerateMipmap"}));
    const std::vector<GLCall>& calls = RecordingGL::Calls();
    EXPECT_NE(renderState.wallTexture, 0u);
    EXPECT_EQ(calls[1].args[0], GL_TEXTURE0);
    EXPECT_EQ(calls[2].args, (std::vector<long long>{GL_TEXTURE_2D, renderState.wallTexture}));
    EXPECT_EQ(calls[3].args, (std::vector<long long>{GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT}));
    EXPECT_EQ(calls[4].args, (std::vector<long long>{GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT}));
    EXPECT_EQ(calls[5].args, (std::vector<long long>{GL_TEXTURE_2D, 0, GL_RGBA, 3, 2, 0, GL_BGR, GL_UNSIGNED_BYTE}));
    EXPECT_EQ(calls[5].bytes, image.pixels) << "rows kept as padded, top row first";
    EXPECT_EQ(calls[6].args[0], GL_TEXTURE_2D);

    UploadTexture(renderState.floorTexture, image);
    EXPECT_NE(renderState.floorTexture, 0u);
    EXPECT_NE(renderState.floorTexture, renderState.wallTexture);
}

// The largest texture the context takes is asked for first: it bounds the image that is read.
TEST_F(TextureTest, LoadsAFileBoundedByTheLargestTexture)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_BGR24);
    const std::string path = folder.Path("stone_wall.bmp");
    ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);

    EXPECT_EQ(UploadOrder(), ChannelOrder::BlueGreenRed);
    ASSERT_EQ(LoadTexture(renderState.wallTexture, path.c_str()), std::nullopt);
    const std::vector<std::string> names = RecordingGL::Names();
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[0], "glGetIntegerv");
    EXPECT_EQ(RecordingGL::Calls()[0].args[0], GL_MAX_TEXTURE_SIZE);
    EXPECT_EQ(names[1], "glGenTextures");
    EXPECT_NE(renderState.wallTexture, 0u);
}

// Nothing is made of a file that cannot be read; the failure is the reader's.
TEST_F(TextureTest, AnUnreadableFileMakesNoTexture)
{
    const std::string path = folder.Path("stone_wall.bmp");
    EXPECT_TRUE(FailsWith(LoadTexture(renderState.wallTexture, path.c_str()), "Error: \"Couldn't open " + path + "\"\n"));
    EXPECT_TRUE(RecordingGL::CallsNamed("glGenTextures").empty());
    EXPECT_EQ(renderState.wallTexture, 0u);
}

} // namespace
