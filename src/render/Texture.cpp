#include "render/Texture.h"

#include "core/Fatal.h"
#include "core/Console.h"
#include "render/ImageHeader.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int bytesPerPixel = 3;

// The three-byte layout textures are uploaded in. Desktop OpenGL takes a BMP's own blue-green-red order;
// OpenGL ES 3.0 (the browser's WebGL2) has no blue-green-red upload, so there images become red-green-blue.
#ifdef __EMSCRIPTEN__
constexpr Uint32 uploadFormat = SDL_PIXELFORMAT_RGB24;
constexpr GLenum uploadLayout = GL_RGB;
constexpr GLint storedLayout = GL_RGB;
#else
constexpr Uint32 uploadFormat = SDL_PIXELFORMAT_BGR24;
constexpr GLenum uploadLayout = GL_BGR;
constexpr GLint storedLayout = GL_RGBA;
#endif

// The row length OpenGL expects at its default unpack alignment of four.
size_t PaddedRow(int width)
{
    return (static_cast<size_t>(width) * bytesPerPixel + 3) & ~static_cast<size_t>(3);
}

// Ends the process with SDL's reason for the last failure.
[[noreturn]] void FailWithSdlError()
{
    Fatal(Format("Error: \"%s\"\n", SDL_GetError()));
}

// The widest and tallest texture the OpenGL context takes.
int LargestTextureSide()
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

// A copy of the surface's pixels with each row padded to four bytes.
std::vector<uint8_t> RepackedRows(const SDL_Surface* surface)
{
    const size_t row = PaddedRow(surface->w);
    std::vector<uint8_t> pixels(row * static_cast<size_t>(surface->h), 0);
    const auto* source = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(pixels.data() + row * static_cast<size_t>(y), source + static_cast<size_t>(surface->pitch) * y,
                    static_cast<size_t>(surface->w) * bytesPerPixel);
    }
    return pixels;
}

// The image as 24-bit pixels in the upload layout. Palette, 16- and 32-bit images are converted, since the
// upload always declares three bytes per pixel. Takes ownership of `image`.
SDL_Surface* ToUploadLayout(SDL_Surface* image)
{
    if (image->format->format == uploadFormat) {
        return image;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, uploadFormat, 0);
    SDL_FreeSurface(image);
    if (converted == nullptr) {
        FailWithSdlError();
    }
    return converted;
}

// Hands the pixels of a surface in the upload layout to the bound texture, rows padded to four bytes.
void UploadPixels(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    std::vector<uint8_t> repacked;
    const void* pixels = surface->pixels;
    if (static_cast<size_t>(surface->pitch) != PaddedRow(surface->w)) {
        repacked = RepackedRows(surface);
        pixels = repacked.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, storedLayout, surface->w, surface->h, 0, uploadLayout, GL_UNSIGNED_BYTE, pixels);
    SDL_UnlockSurface(surface);
}

} // namespace

void LoadTexture(GLuint& textureSlot, const char* fileName)
{
    SDL_Surface* surface = ReadImage(fileName);
    UploadTexture(textureSlot, surface);
    SDL_FreeSurface(surface);
}

SDL_Surface* ReadImage(const char* fileName)
{
    // Opened apart from the loading, so that a missing file is reported with SDL's own reason, which
    // names the file, rather than the loader's complaint about the missing stream.
    SDL_RWops* file = SDL_RWFromFile(fileName, "rb");
    if (file == nullptr) {
        FailWithSdlError();
    }
    // The header is judged before SDL allocates anything for the pixels. A file that is not a BMP at all
    // is left to SDL's own refusal, without asking the context for its largest texture.
    const ImageHeader header = ReadImageHeader(file);
    const std::string problem = header.isBmp ? ImageHeaderProblem(header, fileName, LargestTextureSide()) : "";
    if (!problem.empty()) {
        SDL_RWclose(file);
        Fatal(Format("Error: \"%s\"\n", problem.c_str()));
    }
    SDL_Surface* image = SDL_LoadBMP_RW(file, 1);
    if (image == nullptr) {
        FailWithSdlError();
    }
    return ToUploadLayout(image);
}

void UploadTexture(GLuint& textureSlot, SDL_Surface* surface)
{
    glGenTextures(1, &textureSlot);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureSlot);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

    if (surface->format->format == uploadFormat) {
        UploadPixels(surface);
    } else {
        // Not the caller's surface to convert in place: a converted copy is uploaded instead.
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, uploadFormat, 0);
        if (copy == nullptr) {
            FailWithSdlError();
        }
        UploadPixels(copy);
        SDL_FreeSurface(copy);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}
