#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class GachaItem;

// Opens the details of one owned gear item.
class GachaItemDetailPopupRequest : public AWindowRequest {
public:
    GachaItem* Item = nullptr;
};

}  // namespace campfire
