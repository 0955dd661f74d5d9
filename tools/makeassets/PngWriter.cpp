#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace {

// SDL only reads the pixels here, although the surface it wraps them in is not const.
SDL_Surface* WrapPixels(const Image& image)
{
    void* pixels = const_cast<std::uint8_t*>(image.bytes.data());
    const bool alpha = image.channels == Image::Rgba;
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, image.channels * 8,
                                              image.width * image.channels,
                                              alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
}

} // namespace

std::string SavePng(const Image& image, const std::string& path)
{
    SDL_Surface* surface = WrapPixels(image);
    if (surface == nullptr) {
        return SDL_GetError();
    }
    std::string error;
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return error;
}

std::string EncodePng(const Image& image, std::string& error)
{
    SDL_Surface* surface = WrapPixels(image);
    if (surface == nullptr) {
        error = SDL_GetError();
        return {};
    }
    // SDL writes into a fixed buffer: room for the pixels stored without any compression, twice over.
    std::vector<char> buffer(image.bytes.size() * 2 + 65536);
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string png;
    if (memory == nullptr || IMG_SavePNG_RW(surface, memory, 0) != 0) {
        error = IMG_GetError();
    } else {
        png.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(memory)));
    }
    if (memory != nullptr) {
        SDL_RWclose(memory);
    }
    SDL_FreeSurface(surface);
    return png;
}
