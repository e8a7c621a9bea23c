/*
 * Writes whole sizes as integers and others with %g, which keeps six significant digits.
 */
#include "game/SizeNumber.h"

#include <cmath>
#include <cstdio>

std::string SizeNumber(float size) {
    if (std::floor(size) == size) return std::to_string(static_cast<long>(size));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(size));
    return text;
}
