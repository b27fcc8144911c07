/*
 * Shows the looks whose level equals the building's and hides the others. InitVisuals must come
 * first, with the registered record: it pairs levels with objects, sets the look without animation
 * and subscribes to level-ups. From then on a level-up of the same facility type leads to
 * UpdateVisuals, which animates the change.
 */
#include "world/facilities/FacilityVisuals.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"

namespace campfire {

// Templates list the looks as two parallel lists: the levels and the objects shown at them.
void FacilityVisuals::ReadFields(FacilityVisuals& c, const engine::ComponentFields& f) {
    std::vector<int> levels;
    f.Read("_visualLevels", levels);
    c._visuals.resize(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) c._visuals[i].Level = levels[i];
    // The targets resolve after the whole template is built; InitVisuals pairs them up.
    f.ReadRefs("_visualTargets", c._visualTargets);
}

void FacilityVisuals::Inject(engine::di::Injector& injector) { _facilities = &injector.Get<MapFacilitiesModel>(); }

void FacilityVisuals::InitVisuals(MapFacility* facility) {
    if (!facility) {
        engine::log::Warning("FACILITY :: visuals of " + Object().Name() + " have no facility record; the look stays as authored");
        return;
    }
    // Pairs by index up to the shorter list; a level left without a target is skipped in
    // UpdateVisuals.
    for (std::size_t i = 0; i < _visuals.size() && i < _visualTargets.size(); ++i)
        if (!_visuals[i].Target) _visuals[i].Target = _visualTargets[i];
    _type = facility->FacilityType();
    _initialized = true;
    if (_visuals.empty()) engine::log::Warning("FACILITY :: " + Object().Name() + " has no looks authored; nothing is shown or hidden");
    UpdateVisuals(true);
    if (_facilities) {
        // A repeated InitVisuals must not leave two subscriptions.
        _levelToken.Reset();
        _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) { OnFacilityLevelup(type); });
    }
}

void FacilityVisuals::OnFacilityLevelup(eFacilityType type) {
    if (!_initialized || type != _type) return;
    if (type == eFacilityType::CampFire) {
        // Another level-up during the wait starts it over; the level is read only when the wait
        // ends, so the newest one is shown.
        StopRoutine(_delay);
        _delay = StartRoutine([this]() -> engine::Routine {
            co_await engine::WaitSeconds{kCampfireDelay};
            UpdateVisuals(false);
        });
        return;
    }
    UpdateVisuals(false);
}

// Objects already in the right state are left alone. Going from level 1 to 2 hides the active look
// of 1 and shows that of 2; a level with no look of its own leaves none shown.
void FacilityVisuals::UpdateVisuals(bool instant) {
    _toShow.clear();
    _toHide.clear();
    const int level = _facilities ? _facilities->GetFacilityLevel(_type) : 0;
    for (const auto& set : _visuals) {
        if (!set.Target) continue;
        const bool active = set.Target->ActiveSelf();
        if (set.Level != level && active)
            _toHide.push_back(set.Target);
        else if (set.Level == level && !active)
            _toShow.push_back(set.Target);
    }
    if (instant) {
        for (auto* o : _toHide) o->SetActive(false);
        for (auto* o : _toShow) o->SetActive(true);
        _toShow.clear();
        _toHide.clear();
        return;
    }
    StopRoutine(_change);
    // The routine takes copies of the lists, as the members are cleared below while it still
    // waits. With nothing to hide the new look comes at once, otherwise after 0.3 seconds.
    _change = StartRoutine([this, hide = _toHide, show = _toShow]() -> engine::Routine {
        if (!hide.empty()) {
            for (auto* o : hide) TweenExtensions::DoHideFancy(*o, kHideTime, {});
            co_await engine::WaitSeconds{kHideTime};
        }
        for (auto* o : show) TweenExtensions::DoShowFancy(*o, kShowTime, {});
    });
    _toShow.clear();
    _toHide.clear();
}

void FacilityVisuals::OnDestroy() {
    // The listener captures this, so it must end with the object.
    _levelToken.Reset();
}

}  // namespace campfire
