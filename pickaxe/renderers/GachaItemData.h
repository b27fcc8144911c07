#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// A kind of gacha gear as the content draws it.
struct GachaItemData {
    std::string Id;
    std::string Icon;  // sprite path

    void ReadFields(JsonFieldReader& r) {
        r.Read("Id", Id);
        r.Read("Icon", Icon);
    }
};

}  // namespace campfire
