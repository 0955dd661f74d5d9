#pragma once

#include "Mesh.h"

#include <string>

// The float-list model format: the number of floats, then one line of 8 floats per vertex
// (x y z u v nx ny nz).
std::string EncodeTxt(const Mesh& mesh);
