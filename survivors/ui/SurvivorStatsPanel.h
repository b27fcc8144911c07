/*
 * Declares a panel whose owner calls SetData to show a survivor and Unsubscribe when it closes. In
 * between, the panel redraws itself from the survivor's events, and a further SetData switches it
 * to another survivor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "survivors/ui/SurvivorUpgradeContext.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
class UiParticleSystem;
}  // namespace engine

namespace campfire {

class SkillProgressItem;
class Survivor;
class UIProgressBar;

// One survivor's portrait, name, level, workplace, experience toward the next rank and its
// attack and health now and at the next level.
class SurvivorStatsPanel : public engine::Component {
public:
    // Seconds for one leg of the bar and its light. The delays passed to ShowSliderEffect must
    // outlast it, twice over on a level-up.
    static constexpr float kSliderTime = 0.15f;

    // Any of the widget pointers from here to sliderEffectImage may stay null; the code checks
    // each before use and skips that part.
    engine::Label* survivorName = nullptr;
    engine::Image* survivorImage = nullptr;
    engine::RectTransform* survivorLevelHolder = nullptr;
    engine::Label* survivorLevel = nullptr;
    engine::Image* resourceImage = nullptr;
    engine::Image* survivorLevelGlow = nullptr;
    engine::UiParticleSystem* survivorLevelVfx = nullptr;
    UIProgressBar* progressBar = nullptr;
    engine::Label* nextLevelText = nullptr;
    SkillProgressItem* attackProgress = nullptr;
    SkillProgressItem* healthProgress = nullptr;
    engine::RectTransform* sliderEffectTransform = nullptr;
    engine::Image* sliderEffectImage = nullptr;
    // Local x of the light at a full bar, counted from 0 at an empty one; half full gives 150.
    float sliderEffectMaxX = 300.f;
    std::string unassignedIcon = "IconSurvivor";

    void SetData(Survivor* survivor, const SurvivorUpgradeContext& context);
    void Subscribe();
    void Unsubscribe();
    void SetLevelData();
    void SetAssignResource();
    void UpdateExperienceProgressBar(bool levelUp);
    void SetSlider(std::int64_t currentValue, std::int64_t targetValue, bool levelUp);
    void ShowSliderEffect(float delayTime);
    void AnimateLevelup();
    void OnExperienceUpdated();
    void OnLevelUp();

    // Null until the first SetData. Unsubscribe doesn't clear it, so it still returns the last
    // survivor after closing.
    Survivor* GetSurvivor() const { return _survivor; }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void StopSliderTweens();
    float Progress() const;
    void SetProgress(float value);
    float LightX() const;
    void SetLightX(float x);
    engine::anim::Tween TweenProgress(float to);
    engine::anim::Tween TweenLight(float to);

    Survivor* _survivor = nullptr;
    // A copy of the owner's context, replaced on every SetData.
    SurvivorUpgradeContext _context;
    // False while SetData fills the widgets and whenever no survivor is set; SetSlider then writes
    // values directly.
    bool _canShowSliderAnimation = false;
    // Handles to the running bar and light tweens, kept so that the next event can kill them
    // before it starts new ones.
    engine::anim::Tween _sliderTween, _sliderEffectTween;
    engine::Subscription _experience, _levelUp;
};

}  // namespace campfire
