#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "progression/dialogs/SurvivorsDialogConfig.h"
#include "ui/components/ASingletonObject.h"

namespace campfire {

// The dialogs of the survivors the campfire frees.
class SurvivorsDialogsConfig : public ASingletonObject<SurvivorsDialogsConfig> {
public:
    std::vector<SurvivorsDialogConfig> Dialogs;

    void ReadFields(JsonFieldReader& r) { r.Read("Dialogs", Dialogs); }

    // The first dialog of that survivor, or null.
    const SurvivorsDialogConfig* GetDialogConfig(int survivorId) const {
        for (const auto& d : Dialogs)
            if (d.UnlockedSurvivorId == survivorId) return &d;
        return nullptr;
    }
};

}  // namespace campfire
