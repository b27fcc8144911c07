/*
 * Runs a ninja slime's cycle of hiding and showing. Init gives the renderers material copies of
 * their own, shows the slime and starts a routine that swaps between ChangeToFaded and
 * ChangeToVisible. Both set the faded flag and the tap collider, then hand the visual part to
 * FadeTo, which tweens the copies and the health bar. A hit on the unit shows the slime and starts
 * the routine over.
 */
#include "units/slimes/UnitSlimeNinja.h"

#include <nlohmann/json.hpp>

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"

namespace campfire {

namespace {
constexpr const char* kAlpha = "_AlphaModifier";
constexpr const char* kMatcap = "_MatcapPower";

// The fallback is the starting value of a tween when the material has not set the property yet.
float ReadFloat(const engine::render::Material& m, const char* name, float fallback) {
    const glm::vec4* v = m.properties.Find(name);
    return v ? v->x : fallback;
}
}  // namespace

void UnitSlimeNinja::ReadFields(UnitSlimeNinja& c, const engine::ComponentFields& f) {
    f.Read("_visualSwapDelay", c._visualSwapDelay);
    f.ReadRef("_healthbarHolder", c._healthbarHolder);
    f.ReadRef("_clicker", c._clicker);
    f.ReadRefs("_renderers", c._renderers);
    // Cleared before the early return below, so a missing or malformed list leaves no setups, and
    // a second read does not add to the first.
    c._materialParams.clear();
    auto it = f.Raw().find("_materialParams");
    if (it == f.Raw().end() || !it->is_array()) return;
    for (const auto& p : *it) {
        if (!p.is_object()) continue;
        SlimeMaterialSetup s;
        s.Material = p.value("Material", std::string());
        // A key left out of the data keeps the default of SlimeMaterialSetup.
        s.MatcapParams_Visible = p.value("MatcapParams_Visible", s.MatcapParams_Visible);
        s.MatcapParams_Hidden = p.value("MatcapParams_Hidden", s.MatcapParams_Hidden);
        c._materialParams.push_back(s);
    }
}

// The unit's animation module may already show copies of its own (for the hit flash): the fade
// works on those, so both effects stay on one copy and no shared material is touched.
void UnitSlimeNinja::CloneMaterials() {
    _replacedMaterials.clear();
    // Renderers that share one source material also share one copy, so a body of several parts on
    // the same material gets a single new instance.
    std::map<const engine::render::Material*, std::shared_ptr<engine::render::Material>> bySource;
    for (engine::render::MeshRenderer* r : _renderers) {
        if (!r) continue;
        std::shared_ptr<engine::render::Material> copy = r->MaterialInstance();
        if (!copy) {
            const engine::render::Material* shared = r->GetMaterial();
            if (!shared) continue;
            auto& made = bySource[shared];
            if (!made) made = std::make_shared<engine::render::Material>(*shared);
            copy = made;
            r->SetMaterialInstance(copy);
        }
        // The alpha fade needs a blended material. The queue is only ever raised, so a material
        // that already draws later than the transparent queue keeps its place.
        copy->blend = engine::render::BlendMode::Alpha;
        copy->renderQueue = std::max(copy->renderQueue, engine::render::kQueueTransparent);
        _replacedMaterials[r] = copy;
    }
}

// CloneMaterials must come before ChangeToVisible, because FadeTo walks the copies it collects.
// The hit subscription comes last, when the routine and the copies are in place.
void UnitSlimeNinja::Init(Unit* unit) {
    AUnitModule::Init(unit);
    CloneMaterials();
    ChangeToVisible(kShowOnSpawnTime);
    RestartSwaps();
    _hit.Reset();
    if (unit && unit->Controllers().Stats) _hit = unit->Controllers().Stats->OnUnitHit.Subscribe([this] { OnUnitHit(); });
}

void UnitSlimeNinja::Dispose() {
    _hit.Reset();
    StopRoutine(_swapVisualsRoutine);
    for (auto& t : _fades) t.Kill();
    _fades.clear();
}

// Stopping the old routine first keeps a single one running; two would swap the slime out of step
// with each other.
void UnitSlimeNinja::RestartSwaps() {
    StopRoutine(_swapVisualsRoutine);
    _swapVisualsRoutine = StartRoutine(SwapVisualsRoutine());
}

// Fades run inside the waits and do not lengthen them. With a delay of 3 the slime starts to hide
// at 3 s, to show at 6 s and to hide again at 9 s.
engine::Routine UnitSlimeNinja::SwapVisualsRoutine() {
    for (;;) {
        co_await engine::WaitSeconds{_visualSwapDelay};
        ChangeToFaded(kFadeTime);
        co_await engine::WaitSeconds{_visualSwapDelay};
        ChangeToVisible(kFadeTime);
    }
}

// Restarting gives the full delay again: hit at 4 s, while faded, the slime shows at once and
// starts to hide at 7 s, not 9 s.
void UnitSlimeNinja::OnUnitHit() {
    ChangeToVisible(kShowOnHitTime);
    RestartSwaps();
}

// Taps work from the start of the fade in, not from its end. ChangeToFaded likewise turns them off
// before the slime has gone from sight.
void UnitSlimeNinja::ChangeToVisible(float time) {
    _faded = false;
    if (_clicker) _clicker->SetEnabled(true);
    FadeTo(1.f, true, time);
}

void UnitSlimeNinja::ChangeToFaded(float time) {
    _faded = true;
    if (_clicker) _clicker->SetEnabled(false);
    FadeTo(0.f, false, time);
}

// Earlier fades are killed first, so a hit in the middle of a fade does not leave two tweens
// writing the same property. The new ones read the current value as their start, so the look
// continues from where it was.
void UnitSlimeNinja::FadeTo(float alpha, bool visible, float time) {
    for (auto& t : _fades) t.Kill();
    _fades.clear();
    auto& tweens = GetRuntime().Tweens();
    for (auto& [renderer, copy] : _replacedMaterials) {
        (void)renderer;
        const SlimeMaterialSetup* setup = nullptr;
        // Setups are matched by material name, and the first match wins. A copy with no setup is
        // skipped and keeps its look.
        for (const auto& s : _materialParams)
            if (s.Material == copy->name) {
                setup = &s;
                break;
            }
        if (!setup) continue;
        // The tweens hold a raw pointer, so the copy must stay in _replacedMaterials for as long
        // as they run; Dispose kills them.
        engine::render::Material* m = copy.get();
        const float matcap = visible ? setup->MatcapParams_Visible : setup->MatcapParams_Hidden;
        _fades.push_back(tweens.To<float>([m] { return ReadFloat(*m, kAlpha, 1.f); }, [m](const float& v) { m->properties.SetFloat(kAlpha, v); },
                                          alpha, time)
                             .SetLifeObject(&Object()));
        _fades.push_back(tweens.To<float>([m] { return ReadFloat(*m, kMatcap, 0.f); }, [m](const float& v) { m->properties.SetFloat(kMatcap, v); },
                                          matcap, time)
                             .SetLifeObject(&Object()));
    }
    // The hidden bar stops at kFadedBarAlpha instead of 0, so a faint trace of it remains.
    if (_healthbarHolder) _fades.push_back(tweens.Fade(*_healthbarHolder, visible ? 1.f : kFadedBarAlpha, time));
}

}  // namespace campfire
