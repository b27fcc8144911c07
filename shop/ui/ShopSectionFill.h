#pragma once

#include <vector>

#include "shop/ui/ShopSection.h"

namespace campfire {

// The tabs' one rule for a section: shown and filled with a non-empty list, hidden with none.
class ShopSectionFill {
public:
    // True when the section is shown.
    template <class T>
    static bool Fill(ShopSection<T>* section, const std::vector<T*>& offers, const ShopWindowContext& context, bool isInitialized) {
        if (!section) return false;
        section->Show(!offers.empty());
        if (!offers.empty()) section->SetItems(offers, context, isInitialized);
        return !offers.empty();
    }
};

}  // namespace campfire
