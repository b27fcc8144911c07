#include "world/deposits/BasicResourceVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

void BasicResourceVisuals::ReadFields(BasicResourceVisuals& c, const engine::ComponentFields& f) {
    f.Read("_visualLevels", c._visualLevels);
    f.Read("_visualTargets", c._visualTargets);
    f.Read("_visualObjects", c._visualObjects);
    f.Read("_visualVfx", c._visualVfx);
}

void BasicResourceVisuals::SetVisuals(std::vector<VisualSet> visuals) {
    _visuals = std::move(visuals);
    _resolved = true;
}

void BasicResourceVisuals::ResolveSets() {
    if (_resolved) return;
    _resolved = true;
    const auto at = [](const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); };
    for (std::size_t i = 0; i < _visualLevels.size(); ++i) {
        VisualSet set;
        set.Level = _visualLevels[i];
        const std::string target = at(_visualTargets, i), object = at(_visualObjects, i), vfx = at(_visualVfx, i);
        set.Target = target.empty() ? nullptr : Object().Find(target);
        set.Object = object.empty() ? set.Target : Object().Find(object);
        if (!set.Target) {
            engine::log::Warning("DEPOSITS :: look " + std::to_string(set.Level) + " of " + Object().Path() + " has no object \"" + target +
                                 "\"; that look shows nothing");
        }
        if (!set.Object) set.Object = set.Target;
        if (!vfx.empty()) {
            auto* holder = Object().Find(vfx);
            set.Vfx = holder ? holder->GetComponent<engine::particles::ParticleSystem>() : nullptr;
            if (!set.Vfx)
                engine::log::Warning("DEPOSITS :: the hit particles \"" + vfx + "\" of " + Object().Path() + " are missing; hits show none");
        }
        _visuals.push_back(set);
    }
}

int BasicResourceVisuals::LevelFor(int current, int max, int maxLevel) {
    if (max <= 0 || current <= 0) return 0;
    const float level = std::ceil(static_cast<float>(current) / static_cast<float>(max) * static_cast<float>(maxLevel));
    return std::clamp(static_cast<int>(level), 0, maxLevel);
}

void BasicResourceVisuals::InitVisuals(MapDeposit* deposit) {
    ResolveSets();
    _deposit = deposit;
    if (!deposit) return;
    if (_visuals.empty()) {
        engine::log::Warning("DEPOSITS :: " + Object().Path() + " has no looks authored; it keeps the look it was made with");
        return;
    }
    _maxLevel = _visuals.front().Level;
    for (const auto& set : _visuals) _maxLevel = std::max(_maxLevel, set.Level);
    _lastLevel = _maxLevel;
    for (const auto& set : _visuals)
        if (set.Level == _maxLevel) {
            _currentVisualActive = set.Object;
            _currentPartickes = set.Vfx;
        }
    UpdateVisuals();
}

void BasicResourceVisuals::UpdateVisuals() {
    if (!_deposit || _visuals.empty()) return;
    const auto [current, max] = _deposit->GetProgression();
    const int level = LevelFor(current, max, _maxLevel);
    if (level == _lastLevel) return;
    const int previous = _lastLevel;
    _lastLevel = level;
    auto& tweens = GetRuntime().Tweens();
    for (const auto& set : _visuals) {
        if (!set.Target) continue;
        auto& target = set.Target->GetTransform();
        const bool match = set.Level == level;
        if (level < previous) {
            tweens.Kill(&target);
            target.SetLocalScale(glm::vec3(match ? 1.f : 0.f));
        } else if (match && !set.Target->ActiveSelf()) {
            tweens.Scale(target, 1.f, kGrowTime);
        }
        set.Target->SetActive(match);
        if (match) {
            _currentVisualActive = set.Object;
            _currentPartickes = set.Vfx;
            if (set.Object) {
                set.Object->GetTransform().SetLocalPosition(glm::vec3(0.f));
                set.Object->GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
            }
        }
    }
}

void BasicResourceVisuals::PlayHitPartickles() {
    if (_currentPartickes) _currentPartickes->Play();
}

}  // namespace campfire
