/*
 * Turns an image file into an OpenGL texture. The build picks one channel order, used both to read
 * the pixels and to describe them to OpenGL, so uploadOrder and uploadLayout have to change
 * together. LoadTexture uploads only after a successful read, so a failure leaves the caller's
 * slot as it was.
 */
#include "render/Texture.h"

namespace {

#ifdef __EMSCRIPTEN__
constexpr ChannelOrder uploadOrder = ChannelOrder::RedGreenBlue;
constexpr GLenum uploadLayout = GL_RGB;
// OpenGL ES requires an unsized stored format to equal the upload format, so both are GL_RGB.
constexpr GLint storedLayout = GL_RGB;
#else
constexpr ChannelOrder uploadOrder = ChannelOrder::BlueGreenRed;
constexpr GLenum uploadLayout = GL_BGR;
constexpr GLint storedLayout = GL_RGBA;
#endif

// The widest and tallest texture the OpenGL context takes.
int LargestTextureSide()
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

} // namespace

ChannelOrder UploadOrder()
{
    return uploadOrder;
}

std::optional<Failure> LoadTexture(GLuint& textureSlot, const char* fileName)
{
    const Result<Image> image = ReadImage(fileName, LargestTextureSide(), uploadOrder);
    if (!image) {
        return image.Error();
    }
    UploadTexture(textureSlot, *image);
    return std::nullopt;
}

// The image's rows are padded to four bytes, the unpack alignment OpenGL starts with.
void UploadTexture(GLuint& textureSlot, const Image& image)
{
    glGenTextures(1, &textureSlot);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureSlot);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, storedLayout, image.width, image.height, 0, uploadLayout, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The default minifying filter samples mipmaps; without them the texture would be incomplete
    // and could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
}
