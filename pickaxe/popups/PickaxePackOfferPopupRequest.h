#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The pick pack offer; the popup always shows the same offer.
class PickaxePackOfferPopupRequest : public AWindowRequest {};

}  // namespace campfire
