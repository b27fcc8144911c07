#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "units/core/eSpecialEffect.h"
#include "units/healthbars/DamageLabel.h"
#include "units/healthbars/EffectColor.h"
#include "units/healthbars/TextSet.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIProgressBar;

// The bar over a fighting unit: its health, maybe its level, and two pools of labels popping out
// of it, amounts ("-12") and effect names ("CRIT"). Labels of one kind start at least 0.4 s
// apart; the pools are fixed by the template and the oldest label is reused when all are busy.
class HealthbarController : public engine::Component {
public:
    static constexpr float kVisibilityTime = 0.5f;
    static constexpr float kLabelSpacing = 0.4f;

    static void ReadFields(HealthbarController& c, const engine::ComponentFields& f);
    static std::string EffectName(eSpecialEffect effect);
    // 1.5 sin^2(2.18 x): overshoots to about 1.5 and settles near 1.
    static float EaseInOverSize(float x);

    bool Visible() const;
    // Hidden at once, full.
    void Init();

    virtual void SetVisibility(bool visible);
    virtual void SetProgress(float progress, float current, float max);
    virtual void SetLevel(int level);
    virtual EffectColor GetEffectColor(eSpecialEffect effect) const;
    virtual glm::vec2 GetTargetLabelPosition();
    virtual void PushDamageLabel(double damage, eSpecialEffect effect, bool negative);
    virtual void PushSpecial(eSpecialEffect effect);

    float LastProgress() const { return _lastProgress; }
    std::size_t QueuedDamage() const { return _damageQueue.size(); }
    std::size_t ActiveDamage() const { return _activeDamageLabels.size(); }
    std::size_t ActiveEffects() const { return _activeEffectsLabels.size(); }

    engine::CanvasGroup* _canvasGroup = nullptr;
    UIProgressBar* _progressbar = nullptr;
    engine::Label* _level = nullptr;
    std::vector<TextSet> _damageLables;
    std::vector<TextSet> _effectsLables;
    float _damageSpawnAngles = 30.f;
    float _damageSpawnDistance = 1.5f;
    float _damageInflateTime = 0.25f;
    float _damageStayTime = 0.15f;
    float _damageDeflateTime = 0.25f;
    std::vector<EffectColor> _effectColors;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Steps 1 to 5 of a push: a label taken, tinted, written and put in use; null when the view's
    // object is not active.
    DamageLabel* PrepareLabel(std::vector<DamageLabel>& pool, std::deque<DamageLabel*>& available,
                              std::vector<DamageLabel*>& active, eSpecialEffect tint, const std::string& text);
    void StartPop(DamageLabel& label);
    // "-12" or "+3": the last text made is kept, since a bar mostly shows the same amount again.
    const std::string& DamageText(double damage, bool negative);
    void ShowNextInQueue(std::deque<DamageLabel*>& queue, engine::RoutineHandle& routine);

    float _lastProgress = 1.f;
    std::vector<DamageLabel> _damagePool;
    std::vector<DamageLabel> _effectsPool;
    std::deque<DamageLabel*> _availableDamageLables;
    std::deque<DamageLabel*> _availableEffectsLables;
    std::vector<DamageLabel*> _activeDamageLabels;
    std::vector<DamageLabel*> _activeEffectsLabels;
    std::deque<DamageLabel*> _damageQueue;
    std::deque<DamageLabel*> _specialsQueue;
    engine::RoutineHandle _damageQueueRoutine;
    engine::RoutineHandle _specialsQueueRoutine;

private:
    static std::vector<TextSet> SetsOf(const std::vector<engine::SceneObject*>& holders);
    void BuildPools();
    void Refill(std::vector<DamageLabel>& pool, std::deque<DamageLabel*>& available);
    void Drain(std::vector<DamageLabel*>& active);
    engine::Routine QueueRoutine(std::deque<DamageLabel*>* queue, engine::RoutineHandle* self);
    engine::Routine Scaler(DamageLabel* label);

    // The labels as authored: holder objects, each with a canvas group and a label in it.
    std::vector<engine::SceneObject*> _damageHolders;
    std::vector<engine::SceneObject*> _effectsHolders;
    bool _pooled = false;
    std::uint64_t _textDamageBits = 0;
    bool _textNegative = false;
    std::string _text;
};

}  // namespace campfire
