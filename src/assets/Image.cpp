#include "assets/Image.h"

#include "assets/ImageHeader.h"
#include "core/Console.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace {

constexpr int bytesPerPixel = 3;

// SDL's reason for its last failure, as the one line that stops the game.
Failure SdlFailure()
{
    return Failure{Format("Error: \"%s\"\n", SDL_GetError())};
}

// SDL's three-byte pixel format of `order`.
Uint32 SdlFormat(ChannelOrder order)
{
    return order == ChannelOrder::BlueGreenRed ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_RGB24;
}

// The surface itself when its pixels are already in `order`, else a copy converted to it (palette, 16-
// and 32-bit pixels too, since an image always has three bytes per pixel); null when SDL cannot convert.
SDL_Surface* InOrder(SDL_Surface* surface, ChannelOrder order)
{
    if (surface->format->format == SdlFormat(order)) {
        return surface;
    }
    return SDL_ConvertSurfaceFormat(surface, SdlFormat(order), 0);
}

// The rows of a surface already in three-byte pixels, copied into padded rows.
Image CopyRows(SDL_Surface* surface, ChannelOrder order)
{
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.order = order;
    const size_t row = image.RowBytes();
    image.pixels.assign(row * static_cast<size_t>(surface->h), 0);
    SDL_LockSurface(surface);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(image.pixels.data() + row * static_cast<size_t>(y),
                    source + static_cast<size_t>(surface->pitch) * static_cast<size_t>(y),
                    static_cast<size_t>(surface->w) * bytesPerPixel);
    }
    SDL_UnlockSurface(surface);
    return image;
}

} // namespace

std::size_t Image::RowBytes() const
{
    return (static_cast<size_t>(width) * bytesPerPixel + 3) & ~static_cast<size_t>(3);
}

Result<Image> ReadImage(const std::string& fileName, int largestSide, ChannelOrder order)
{
    // Opened apart from the loading, so that a missing file is reported with SDL's own reason, which
    // names the file, rather than the loader's complaint about the missing stream.
    SDL_RWops* file = SDL_RWFromFile(fileName.c_str(), "rb");
    if (file == nullptr) {
        return SdlFailure();
    }
    // The header is judged before SDL allocates anything for the pixels. A file that is not a BMP at all
    // is left to SDL's own refusal.
    const ImageHeader header = ReadImageHeader(file);
    const std::string problem = header.isBmp ? ImageHeaderProblem(header, fileName, largestSide) : "";
    if (!problem.empty()) {
        SDL_RWclose(file);
        return Failure{Format("Error: \"%s\"\n", problem.c_str())};
    }
    SDL_Surface* surface = SDL_LoadBMP_RW(file, 1);
    if (surface == nullptr) {
        return SdlFailure();
    }
    // The file's own pixels go as soon as they are converted: a large image is held twice at most.
    SDL_Surface* inOrder = InOrder(surface, order);
    if (inOrder != surface) {
        SDL_FreeSurface(surface);
    }
    if (inOrder == nullptr) {
        return SdlFailure();
    }
    Image image = CopyRows(inOrder, order);
    SDL_FreeSurface(inOrder);
    return image;
}

Result<Image> ImageFromSurface(SDL_Surface* surface, ChannelOrder order)
{
    SDL_Surface* inOrder = InOrder(surface, order);
    if (inOrder == nullptr) {
        return SdlFailure();
    }
    Image image = CopyRows(inOrder, order);
    if (inOrder != surface) {
        SDL_FreeSurface(inOrder);
    }
    return image;
}
