#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the summed benefits of the worn gear.
class GachaItemsStatsPopupRequest : public AWindowRequest {};

}  // namespace campfire
