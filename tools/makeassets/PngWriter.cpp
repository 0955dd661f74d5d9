#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

std::string SavePng(const RgbaImage& image, const std::string& path)
{
    // SDL only reads the pixels here, although the surface it wraps them in is not const.
    void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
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
