#pragma once

#include "world/storage/IStorageTabLocks.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The storage window's refined and items tabs open with the refinery and the workshop.
class CraftingStorageTabLocks : public IStorageTabLocks {
public:
    explicit CraftingStorageTabLocks(engine::di::Injector& injector) : _injector(injector) {}

    bool IsRefiningUnlocked() const override;
    bool IsWorkshopUnlocked() const override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
