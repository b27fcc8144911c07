/*
 * Declares the command that pays to end one slot's craft, built for a single slot and run through
 * Execute.
 */
#pragma once

#include "crafting/resources/CraftingSlot.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsModel;
class IRewardedTimeSkips;
class StorageModel;

// Finishes a slot's craft for speed-up tokens.
class SkipResourceCraftTimeCommand : public engine::di::Command {
public:
    SkipResourceCraftTimeCommand(engine::di::Injector& injector, const CraftingSlot& data);
    void Execute() override;

private:
    StorageModel& _storage;
    IRewardedTimeSkips& _skips;
    AnalyticsModel& _analytics;
    // Held by value because the constructor receives a const slot and Execute calls SkipCraftTime
    // on it.
    CraftingSlot _data;
};

}  // namespace campfire
