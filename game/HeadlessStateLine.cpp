/*
 * Builds one line of text about the running game: the time, then either the loading percentage or
 * the island's stocks, survivors, campfire, slime wave and fights. Models are asked for only after
 * the start sequence has finished, and that finding is kept in _islandUp, so later reads skip the
 * search.
 */
#include "game/HeadlessStateLine.h"

#include <cmath>
#include <cstdio>

#include "base/enums/eResourceItem.h"
#include "base/enums/eStorageItem.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/time/FrameClock.h"
#include "game/Game.h"
#include "survivors/SurvivorsModel.h"
#include "units/battles/MapBattlesModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
// Whole units, as the HUD counts them.
std::string Whole(double count) {
    char text[32];
    // Floored first because %.0f rounds to nearest: 12.7 would print as 13, but reads 12 here.
    std::snprintf(text, sizeof text, "%.0f", std::floor(count));
    return text;
}
}  // namespace

std::string HeadlessStateLine::Read() {
    auto& rt = _game.Runtime();
    char head[32];
    // Padded to six places so that lines stay aligned; 125 seconds gives "[   125 s] ". Here the
    // value is rounded, not floored.
    std::snprintf(head, sizeof head, "[%6.0f s] ", rt.Time().UnscaledTime());
    std::string line = head;
    // The island's models are all there once the start sequence ran its last step; asking for one
    // earlier would make it before its turn.
    if (!_islandUp) _islandUp = _game.StartSequenceFinished();
    auto& injection = rt.Injection();
    auto* storage = _islandUp ? injection.TryGet<StorageModel>() : nullptr;
    auto* resources = _islandUp ? injection.TryGet<ResourcesModel>() : nullptr;
    auto* survivors = _islandUp ? injection.TryGet<SurvivorsModel>() : nullptr;
    auto* facilities = _islandUp ? injection.TryGet<MapFacilitiesModel>() : nullptr;
    // One missing model is enough to report loading, so the code below can use all four pointers
    // without further tests.
    if (!storage || !resources || !survivors || !facilities) {
        char loading[32];
        // The cast cuts off the fraction, so a progress of 0.456 shows as 45% and 100% needs the
        // full 1.
        std::snprintf(loading, sizeof loading, "loading %d%%", static_cast<int>(_game.LoadingProgress() * 100.f));
        return line + loading;
    }

    line += "coins " + Whole(storage->Peek(eStorageItem::Soft)) + ", gems " + Whole(storage->Peek(eStorageItem::Hard)) + " |";
    // Puts a space before the first resource and a comma before the later ones; with no resources
    // the list is simply empty.
    bool first = true;
    for (const RawResource* raw : resources->RawResources()) {
        line += (first ? " " : ", ") + std::string(EnumInfo<eResourceItem>::NameOf(raw->ResourceType())) + " " +
                Whole(raw->Amount());
        first = false;
    }
    line += " | survivors working " + std::to_string(survivors->GetAssignedSurvivorsCount()) + " of " +
            std::to_string(survivors->GetUnlockedSurvivorsCount()) + " | campfire level " +
            std::to_string(facilities->CampfireLevel()) + " | ";
    // Unlike the four models above, slimes and battles may be missing: the line then says there is
    // no wave or no fight.
    auto* slimes = injection.TryGet<MapSlimesModel>();
    if (slimes && slimes->IsAttackActive())
        line += "slime wave " + std::to_string(slimes->AttackWaveIndex()) + ", " + std::to_string(slimes->ActiveSlimes()) +
                " slimes";
    else
        line += "no slime wave";
    auto* battles = injection.TryGet<MapBattlesModel>();
    // The && binds tighter than the ?:, so a null battles pointer is never followed and picks ",
    // no fight".
    line += battles && battles->HasAnyActiveBattle() ? ", fight" : ", no fight";
    return line;
}

}  // namespace campfire
