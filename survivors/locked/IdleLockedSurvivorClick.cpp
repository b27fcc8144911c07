#include "survivors/locked/IdleLockedSurvivorClick.h"

#include <memory>

#include <glm/geometric.hpp>

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"
#include "engine/scene/Transform.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

void IdleLockedSurvivorClick::Inject(engine::di::Injector& injector) {
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
    _alerts = &injector.Get<AlertsModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
}

void IdleLockedSurvivorClick::Clicked() {
    ++_taps;
    if (_audio) _audio->PlaySound(eSoundType::IdleSurvivalHelp);
    if (!_campfire && _facilities) _campfire = _facilities->GetFacility(eFacilityType::CampFire);
    if (!_campfire) return;  // looked up again at the next tap
    if (_requireLevel < 0) {
        // The first level whose light reaches past the figure; the unlock itself takes a
        // light that merely touches it, so a figure on the border is promised the next level.
        const float d = glm::distance(GetTransform().Position(), _campfire->Position());
        int level = 0;
        while (level <= _campfire->MaxLevel() && !(static_cast<float>(_campfire->GetBalanceValue(eFormulaParams::Range, level)) > d)) ++level;
        _requireLevel = level;
    }
    if (!_alerts) return;
    auto request = std::make_shared<UpgradeCampfireAlertRequest>();
    request->CampfireLevel = _requireLevel;
    _alerts->RequestAlert(request);
}

}  // namespace campfire
