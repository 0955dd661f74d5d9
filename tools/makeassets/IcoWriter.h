#pragma once

#include <string>
#include <vector>

// One picture of an icon: its size in pixels (square, 1 to 256) and its bytes as a PNG file.
struct IconPicture {
    int size;
    std::string png;
};

// A Windows icon file (.ico) holding the pictures in the given order, each stored as its PNG, the form
// Windows reads for every size.
std::string EncodeIco(const std::vector<IconPicture>& pictures);
