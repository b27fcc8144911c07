/*
 * Declares the view's tuning values, scene references and running state. Floating labels are kept
 * as DamageLabel records, with a queue for the free ones and a list for those in flight. Each
 * record carries its own routine handle, so one label can be stopped apart from the rest. The
 * countdown, the collider delay and the move have separate handles for the same reason.
 */
#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "ui/components/BaseObjectView.h"
#include "world/camera/IClickableObject.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Label;
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

class AudioService;
class MapFacilitiesModel;
class MapSlimesModel;
class UIProgressBar;

// The frozen campfire: slimes piled on the fire with a countdown above it. Taps on the pile
// shorten the freeze; each shows a floating "-Xs" label.
class CampfireDebuff : public BaseObjectView, public IClickableObject {
public:
    static void ReadFields(CampfireDebuff& c, const engine::ComponentFields& f);

    // The object pointers are plain, so destroying a record deletes none of them. Callback starts
    // empty, and calling an empty std::function throws, so it must be set or tested first.
    struct DamageLabel {
        engine::SceneObject* Transform = nullptr;
        engine::Label* Text = nullptr;
        engine::CanvasGroup* CanvasGrp = nullptr;
        engine::RoutineHandle Routine;
        std::function<void()> Callback;
    };

    static constexpr float kPileTime = 0.25f;
    static constexpr float kColliderDelay = 2.f;
    static constexpr float kCountdownMove = 0.5f;
    static constexpr float kCountdownPunchTime = 0.25f;
    static constexpr float kPilePunchTime = 0.33f;
    static constexpr int kPunchVibrato = 3;

    void Clicked() override;
    void OnDebuffUpdate();
    void PushDamageLabel(float damage);
    float GetHeightForLevel() const;
    glm::vec3 GetTargetLabelPosition();
    // "-{0}s" with the seconds in their shortest form ("-1.5s").
    static std::string DamageText(float damage);

    std::size_t FreeLabels() const { return _availableDamageLables.size(); }
    std::size_t LabelsInFlight() const { return _activeDamageLabels.size(); }
    const std::string& CountdownText() const { return _countdownText; }
    float CountdownProgress() const { return _countdownProgress; }
    // The burst played on each tap: the one under the pile shown.
    engine::particles::ParticleSystem* HitVfx() const { return _hitVfx; }

    engine::Component* _tapCollider = nullptr;
    engine::SceneObject* _timerCanvas = nullptr;
    std::vector<float> _heightForLevel;
    std::vector<engine::SceneObject*> _damageLables;
    UIProgressBar* _progressBar = nullptr;
    engine::Label* _progressTimer = nullptr;
    float _damageSpawnAngles = 5.f;
    float _damageSpawnDistance = 0.7f;
    // With these defaults the three phases add up to 0.25 + 0.15 + 0.25 = 0.65.
    float _damageInflateTime = 0.25f;
    float _damageStayTime = 0.15f;
    float _damageDeflateTime = 0.25f;
    engine::SceneObject* _slimesHolder = nullptr;
    std::vector<engine::SceneObject*> _slimesForLevels;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitDamageLabels();
    void OnFacilityLevelup(int level);
    // The coroutine keeps a copy of the pointer, not of the record, so the record must stay at its
    // address until the routine has ended or been stopped.
    engine::Routine LabelRoutine(DamageLabel* label);
    void Scale(engine::SceneObject* pile, bool show);
    void TakeHitVfx(engine::SceneObject* pile);

    MapSlimesModel* _slimes = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    AudioService* _audio = nullptr;
    // Holds the records by value. Growing this vector can move them and leave pointers to its
    // elements dangling, so it must reach its full size before such pointers are stored below.
    std::vector<DamageLabel> _labels;
    std::deque<DamageLabel*> _availableDamageLables;
    std::vector<DamageLabel*> _activeDamageLabels;
    int _campfireLevel = 1;
    bool _timerShown = false;
    engine::RoutineHandle _countdown, _colliderOff, _move;
    std::string _countdownText;
    float _countdownProgress = 0.f;
    engine::particles::ParticleSystem* _hitVfx = nullptr;
    engine::Subscription _debuffToken, _levelToken;
};

}  // namespace campfire
