#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "base/json/JsonFieldReader.h"
#include "progression/dialogs/SurvivorsDialogPhrase.h"

namespace campfire {

// The dialog a freed survivor plays: where the camera looks, and the lines in speaking order.
struct SurvivorsDialogConfig {
    std::int32_t UnlockedSurvivorId = 0;
    glm::vec3 CameraPosition{0.f};
    std::vector<SurvivorsDialogPhrase> DialogPhrases;

    void ReadFields(JsonFieldReader& r) {
        r.Read("UnlockedSurvivorId", UnlockedSurvivorId);
        std::vector<float> at;
        r.Read("CameraPosition", at);
        if (at.size() >= 3) CameraPosition = glm::vec3(at[0], at[1], at[2]);
        r.Read("DialogPhrases", DialogPhrases);
    }
};

}  // namespace campfire
