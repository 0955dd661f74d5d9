/*
 * Replaces values that would round to zero before printing, which drops their minus sign.
 */
#include "FloatText.h"

#include <cmath>
#include <cstdio>

std::string FloatText(double value)
{
    if (std::fabs(value) < 0.0000005) {
        value = 0.0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}
