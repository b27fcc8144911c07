#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// One line of a survivor dialog: the main survivor's or the newcomer's.
struct SurvivorsDialogPhrase {
    bool IsMainSurvivorPhrase = false;
    std::string Text;

    void ReadFields(JsonFieldReader& r) {
        r.Read("IsMainSurvivorPhrase", IsMainSurvivorPhrase);
        r.Read("Text", Text);
    }
};

}  // namespace campfire
