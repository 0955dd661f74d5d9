#pragma once

#include "RgbaImage.h"

#include <string>

// Writes the picture to `path` as an 8-bit RGBA PNG; returns an empty string, or why it failed.
std::string SavePng(const RgbaImage& image, const std::string& path);
