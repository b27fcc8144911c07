#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class GachaItem;

// Opens the merge popup of one owned gear item.
class GachaItemUpgradePopupRequest : public AWindowRequest {
public:
    GachaItem* Item = nullptr;
};

}  // namespace campfire
