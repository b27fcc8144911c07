#pragma once

#include "units/icons/UIIcon.h"

namespace campfire {

// A thought bubble: the sleep picture, or the main icon (a resource the unit cannot find).
class UIUnitBubble : public UIIcon {
public:
    static void ReadFields(UIUnitBubble& c, const engine::ComponentFields& f);

    void ShowSleepBubble();
    void ShowNoResourceBubble();

    engine::Image* _sleepIcon = nullptr;
};

}  // namespace campfire
