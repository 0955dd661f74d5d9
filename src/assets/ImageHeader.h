#pragma once

#include <SDL2/SDL_rwops.h>

#include <cstdint>
#include <string>

// What a BMP file's headers declare, read before the image itself so that a hostile file can be refused
// before anything is allocated for its pixels.
struct ImageHeader {
    bool isBmp = false;     // the file begins with the "BM" signature
    bool complete = false;  // both headers are there in full
    int64_t width = 0;
    int64_t height = 0;     // as declared: a negative height means the rows run top to bottom
    int bitsPerPixel = 0;
    uint32_t compression = 0;
    int64_t pixelOffset = 0;  // where the pixel data starts, never before the end of the headers
    int64_t fileSize = 0;     // the file's real size, not the size its header claims
};

// Reads the headers at the start of `file`, then seeks back to the start for the image loader.
ImageHeader ReadImageHeader(SDL_RWops* file);

// Why an image with this header must not be loaded, naming `fileName`; empty when it may be. Refuses
// sizes that are not positive, depths BMP has not got, images wider or taller than `largestSide` (no
// limit when it is not positive) and uncompressed pixel data larger than the file can hold. A file that
// is not a BMP at all is left to the image loader's own refusal.
std::string ImageHeaderProblem(const ImageHeader& header, const std::string& fileName, int largestSide);
