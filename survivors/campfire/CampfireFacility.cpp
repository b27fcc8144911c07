/*
 * Turns the campfire's range into one diameter and sizes the fog mask, light, border wave and ring
 * from it. InitView applies the sizes at once; later a campfire level-up or a change of the
 * slimes' freeze goes through Upgrade, which restarts a single routine that eases the scales to
 * new targets. While that routine has _upgradeInProgress set, Update pushes the changing scales to
 * the light sources each frame. Scene references may be missing, and the sizing code then skips
 * that part.
 */
#include "survivors/campfire/CampfireFacility.h"

#include <cmath>
#include <vector>

#include "engine/anim/EaseCurve.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/campfire/CampfireRing.h"
#include "core/tutorial/ITutorialProgress.h"
#include "survivors/campfire/ICampfireUpgradeWindow.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/FacilityVisuals.h"
#include "world/lighting/LightSource.h"
#include "world/lighting/LightWave.h"

namespace campfire {

namespace {

void SetScale(engine::Component* c, float d) {
    if (c) c->Object().GetTransform().SetLocalScale({d, d, 1.f});
}
// A missing part reads as 0, which does no harm in the resize because SetScale ignores the same
// null.
float ScaleOf(engine::Component* c) { return c ? c->Object().GetTransform().LocalScale().x : 0.f; }

}  // namespace

void CampfireFacility::ReadFields(CampfireFacility& c, const engine::ComponentFields& f) {
    ReadBaseFields(c, f);
    f.ReadRef("_visuals", c._visuals);
    f.ReadRef("_ring", c._ring);
    f.ReadRef("_lightSource", c._lightSource);
    f.ReadRef("_fogMask", c._fogMask);
    f.Read("_fogMaskOffset", c._fogMaskOffset);
    f.ReadRef("_lightWave_Border", c._lightWave_Border);
    f.ReadRef("_lightWave_Upgrade", c._lightWave_Upgrade);
}

void CampfireFacility::Inject(engine::di::Injector& injector) {
    BasicFacility::Inject(injector);
    _slimes = &injector.Get<MapSlimesModel>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: no tutorial is done
    // Bound by crafting, above this folder; an island rig without crafting has no window to open.
    _upgradeWindow = injector.TryGet<ICampfireUpgradeWindow>();
}

void CampfireFacility::Subscribe() {
    // Dropping the old tokens first keeps a repeated call from leaving two handlers that would
    // each start an upgrade.
    Unsubscribe();
    if (_facilities)
        _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire) Upgrade(true);
        });
    // A freeze starting or ending takes the same path as a level-up but without the delay and the
    // wave.
    if (_slimes) _debuffToken = _slimes->OnDebuffStatusChanged.Subscribe([this] { Upgrade(false); });
}

void CampfireFacility::Unsubscribe() {
    _levelToken.Reset();
    _debuffToken.Reset();
}

void CampfireFacility::InitView() {
    SetStartSize();
    if (_visuals) _visuals->InitVisuals(FacilityData());
}

float CampfireFacility::GetLightSizeForLevel() const {
    MapFacility* data = FacilityData();
    if (!data) return 0.f;
    const int level = _slimes && _slimes->IsDebuffActive() ? 1 : data->Level();
    const double range = data->GetBalanceValue(eFormulaParams::Range, level);
    // Range is a radius, so a range of 6 gives a diameter of 12. A NaN, infinite, zero or negative
    // range gives 0 and never reaches the scales.
    return std::isfinite(range) && range > 0 ? static_cast<float>(2.0 * range) : 0.f;
}

void CampfireFacility::SetStartSize() {
    // The upgrade wave starts hidden and at zero size, the same state UpgradeRoutine leaves it in
    // when it finishes.
    if (_lightWave_Upgrade) {
        _lightWave_Upgrade->SetEdgePower(0.f);
        _lightWave_Upgrade->SetRenderState(false);
        _lightWave_Upgrade->Object().GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    }
    const float d = GetLightSizeForLevel();
    const float lightEdge = _lightSource ? _lightSource->OuterEdgeSize() : 0.f;
    SetScale(_fogMask, d + _fogMaskOffset + (_fogMask ? _fogMask->OuterEdgeSize() : 0.f));
    SetScale(_lightSource, d + 0.5f * lightEdge);
    SetScale(_lightWave_Border, d + (_lightWave_Border ? _lightWave_Border->OuterEdgeSize() : 0.f));
    UpdateLights();
    if (_ring) _ring->RebuildMesh(d);
}

void CampfireFacility::UpdateLights() {
    if (_fogMask) _fogMask->UpdateSource();
    if (_lightSource) _lightSource->UpdateSource();
    if (_lightWave_Border) _lightWave_Border->UpdateSource();
    if (_lightWave_Upgrade) _lightWave_Upgrade->UpdateSource();
}

void CampfireFacility::Update() {
    // Outside a resize the scales stand still, so the explicit UpdateLights calls are enough.
    if (_upgradeInProgress) UpdateLights();
}

void CampfireFacility::Upgrade(bool showWave) {
    // Two routines running at once would write different scales to the same objects in the same
    // frame.
    StopRoutine(_upgrade);
    _upgrade = StartRoutine(UpgradeRoutine(showWave));
}

engine::Routine CampfireFacility::UpgradeRoutine(bool facilityUpgrade) {
    // The targets are fixed before the first wait. A level or freeze change during the show is not
    // picked up here; it arrives as a new Upgrade call that replaces this routine. The full show
    // lasts about 5.15 + 0.75 + 1 + 0.5 = 7.4 seconds, a freeze change about 1.
    const float d = GetLightSizeForLevel();
    const float lightEdge = _lightSource ? _lightSource->OuterEdgeSize() : 0.f;
    const float lightTarget = d + lightEdge;
    const float borderTarget = d + (_lightWave_Border ? _lightWave_Border->OuterEdgeSize() : 0.f);
    const float fogTarget = d + _fogMaskOffset + (_fogMask ? _fogMask->OuterEdgeSize() : 0.f) + lightEdge;
    // The ring is not eased: it takes its final size at once, even before the upgrade delay.
    if (_ring) _ring->RebuildMesh(d);
    auto& clock = Object().GetRuntime().Time();

    if (facilityUpgrade) co_await engine::WaitSeconds{kUpgradeDelay};
    _upgradeInProgress = true;

    if (facilityUpgrade && _lightWave_Upgrade) {
        auto& t = _lightWave_Upgrade->Object().GetTransform();
        t.SetLocalScale({0.f, 0.f, 0.f});
        _lightWave_Upgrade->SetRenderState(true);
        _lightWave_Upgrade->SetEdgePower(1.f);
        for (float e = 0.f; e < kWaveGrowTime;) {
            co_await engine::NextFrame{};
            e += clock.DeltaTime();
            // The clamp stops a long last frame from overshooting. With frames of 0.5 s, e is 0.5
            // and then 1.0, so s is 0.67 and then 1.
            const float s = std::min(e / kWaveGrowTime, 1.f);
            t.SetLocalScale({s, s, s});
        }
    }

    // The three grow together from wherever they stand now.
    const float fog0 = ScaleOf(_fogMask), border0 = ScaleOf(_lightWave_Border), light0 = ScaleOf(_lightSource);
    for (float e = 0.f; e < kResizeTime;) {
        co_await engine::NextFrame{};
        e += clock.DeltaTime();
        // OutCubic moves fast first and settles slowly: halfway through the time k is 1 - 0.5^3 =
        // 0.875, so a scale going from 10 to 18 already stands at 17.
        const float k = engine::anim::Easing::Evaluate(engine::anim::EaseCurve::OutCubic, std::min(e / kResizeTime, 1.f));
        SetScale(_fogMask, fog0 + (fogTarget - fog0) * k);
        SetScale(_lightWave_Border, border0 + (borderTarget - border0) * k);
        SetScale(_lightSource, light0 + (lightTarget - light0) * k);
    }
    // Pushes the final scales here, because on the freeze path the flag is cleared right after and
    // Update stops doing it.
    UpdateLights();

    if (!facilityUpgrade) {
        _upgradeInProgress = false;
        co_return;
    }
    if (_lightWave_Upgrade) {
        _lightWave_Upgrade->AnimateEdgePower(0.f, kWaveFadeTime);
        // Waits as long as the edge fade takes; hiding the wave sooner would cut the fade off.
        co_await engine::WaitSeconds{kWaveFadeTime};
        _lightWave_Upgrade->SetEdgePower(0.f);
        _lightWave_Upgrade->SetRenderState(false);
        _lightWave_Upgrade->Object().GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    }
    _upgradeInProgress = false;
}

void CampfireFacility::Clicked() {
    // Without a tutorial binding the tutorial counts as not done, so the tap is ignored.
    if (!_tutorials || !_tutorials->IsTutorialCompleted(eTutorials::T3_CraftUpgrades)) return;
    if (_upgradeWindow)
        _upgradeWindow->OpenCampfireUpgradeWindow();
    else
        engine::log::Info("ISLAND :: no craft-upgrade window is bound; the campfire's tap opens nothing");
}

}  // namespace campfire
