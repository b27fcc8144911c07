/*
 * Adds no data to the base request; its type alone identifies it.
 */
#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class LostTempleWindowRequest : public AWindowRequest {};

}  // namespace campfire
