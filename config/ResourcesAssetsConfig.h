#pragma once

#include <string>
#include <vector>

#include "config/ResourceAssets.h"
#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The island's resources as art: per resource its name, icon and carried object, and the
// templates of world drops, income labels and the deposit tip.
class ResourcesAssetsConfig : public AAssetConfig {
public:
    std::string WorldStorageUnload;
    std::string WorldResourceDrop;
    std::string WorldStorageItemDrop_Soft;
    std::string DepositTip;
    std::vector<ResourceAssets> Assets;

    void ReadFields(JsonFieldReader& r) {
        r.Read("WorldStorageUnload", WorldStorageUnload);
        r.Read("WorldResourceDrop", WorldResourceDrop);
        r.Read("WorldStorageItemDrop_Soft", WorldStorageItemDrop_Soft);
        r.Read("DepositTip", DepositTip);
        r.Read("Assets", Assets);
    }

    // The first entry of that resource; null when there is none (so are the three below).
    const ResourceAssets* GetResourceAssetsByType(eResourceItem resource) const {
        for (const auto& a : Assets)
            if (a.Type == resource) return &a;
        return nullptr;
    }
    const std::string* GetResourceIcon(eResourceItem resource) const {
        const auto* a = GetResourceAssetsByType(resource);
        return a ? &a->SmallUiIcon : nullptr;
    }
    const std::string* GetResourceName(eResourceItem resource) const {
        const auto* a = GetResourceAssetsByType(resource);
        return a ? &a->Name : nullptr;
    }
    const Storage3dAsset* GetStorageObject(eResourceItem resource) const {
        const auto* a = GetResourceAssetsByType(resource);
        return a ? &a->UnitStorageAsset : nullptr;
    }
};

}  // namespace campfire
