#pragma once

#include "RgbaImage.h"

#include <string>

// Writes the picture to `path` as an 8-bit RGBA PNG; returns an empty string, or why it failed.
std::string SavePng(const RgbaImage& image, const std::string& path);

// The picture as the bytes of an 8-bit RGBA PNG file; empty, with `error` saying why, when it fails.
std::string EncodePng(const RgbaImage& image, std::string& error);
