#pragma once

#include <string>

// A float as the model files write it: "%.6f", with values that would print as "-0.000000" written
// as "0.000000" so that the output does not depend on the sign of a rounding error.
std::string FloatText(double value);
