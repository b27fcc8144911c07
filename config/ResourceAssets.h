#pragma once

#include <string>

#include "config/Storage3dAsset.h"
#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// How one resource looks: its display name, small icon and carried object.
struct ResourceAssets {
    eResourceItem Type = eResourceItem::Undefined;
    std::string Name;
    std::string SmallUiIcon;  // sprite id
    bool IsUnlocked = false;
    Storage3dAsset UnitStorageAsset;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Name", Name);
        r.Read("SmallUiIcon", SmallUiIcon);
        r.Read("IsUnlocked", IsUnlocked);
        r.Read("UnitStorageAsset", UnitStorageAsset);
    }
};

}  // namespace campfire
