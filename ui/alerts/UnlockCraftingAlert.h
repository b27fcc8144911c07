#pragma once

#include <string>
#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/UnlockCraftingAlertRequest.h"

namespace engine {
class Label;
}

namespace campfire {

// "REFINERY", "WORKSHOP" or "FEATURE", then " MUST BE CRAFTED FIRST".
class UnlockCraftingAlert : public ABasicAlert<UnlockCraftingAlertRequest> {
public:
    static constexpr const char* REFINERY = "REFINERY";
    static constexpr const char* WORKSHOP = "WORKSHOP";
    static std::string TextFor(std::int32_t craftingType);
    engine::Label* _alertText = nullptr;

protected:
    void RefreshInfo() override;
};

}  // namespace campfire
