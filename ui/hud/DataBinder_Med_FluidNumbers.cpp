/*
 * Formats the counted values as plain numbers: 1500 gives 1500, 0.5 gives 0.5.
 */
#include "ui/hud/DataBinder_Med_FluidNumbers.h"

#include <cstdio>

namespace campfire {

std::string DataBinder_Med_FluidNumbers::Format(double value) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace campfire
