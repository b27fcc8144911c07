#pragma once

namespace campfire {

// Whether the refinery and the workshop are unlocked. Crafting sits above this folder and binds
// its answer here; without one both tabs stay locked, as on a fresh game.
class IStorageTabLocks {
public:
    virtual ~IStorageTabLocks() = default;
    virtual bool IsRefiningUnlocked() const = 0;
    virtual bool IsWorkshopUnlocked() const = 0;
};

}  // namespace campfire
