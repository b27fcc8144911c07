#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/deposits/VisualSet.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class MapDeposit;

// Shows a deposit in the look that matches the stock it has left: the stock fraction scaled to
// the highest look level and rounded up, so the empty look shows only when nothing is left.
class BasicResourceVisuals : public engine::Component {
public:
    static void ReadFields(BasicResourceVisuals& c, const engine::ComponentFields& f);

    static constexpr float kGrowTime = 0.25f;

    void InitVisuals(MapDeposit* deposit);
    void UpdateVisuals();
    void PlayHitPartickles();
    virtual void OnColldownStart() {}
    virtual void OnColldownEnd() {}

    // The look level for that stock; a maximum of 0 (or less) is the empty look.
    static int LevelFor(int current, int max, int maxLevel);

    engine::SceneObject* CurrentObject() const { return _currentVisualActive; }
    int LastLevel() const { return _lastLevel; }
    int MaxLevel() const { return _maxLevel; }
    const std::vector<VisualSet>& Visuals() const { return _visuals; }
    void SetVisuals(std::vector<VisualSet> visuals);

    // Templates list the looks as parallel lists of levels and paths below this object: the
    // shown object, the part hits move (the shown object when empty) and its hit particles.
    std::vector<int> _visualLevels;
    std::vector<std::string> _visualTargets, _visualObjects, _visualVfx;

private:
    void ResolveSets();

    std::vector<VisualSet> _visuals;
    bool _resolved = false;
    MapDeposit* _deposit = nullptr;
    int _lastLevel = 0;
    int _maxLevel = 0;
    engine::SceneObject* _currentVisualActive = nullptr;
    engine::particles::ParticleSystem* _currentPartickes = nullptr;
};

}  // namespace campfire
