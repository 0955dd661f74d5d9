#pragma once

#include "Image.h"

#include <string>

// Writes the picture to `path` as an 8-bit PNG, RGB or RGBA as the picture is; returns an empty string,
// or why it failed.
std::string SavePng(const Image& image, const std::string& path);

// The picture as the bytes of an 8-bit PNG file, RGB or RGBA as the picture is; empty, with `error`
// saying why, when it fails.
std::string EncodePng(const Image& image, std::string& error);
