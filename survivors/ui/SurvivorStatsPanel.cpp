/*
 * Fills the panel from one survivor and keeps it live through two subscriptions on that survivor,
 * one for experience and one for level-ups. SetData is the entry point: it drops the old
 * subscriptions, writes every widget without animation, then turns animation on and subscribes.
 * After that each event stops the slider tweens it holds and goes through
 * UpdateExperienceProgressBar to SetSlider, which moves the bar and the light at its tip together.
 * A level-up also rewrites the level texts and stats and plays the badge effects.
 */
#include "survivors/ui/SurvivorStatsPanel.h"

#include <algorithm>
#include <cctype>

#include "base/format/TextFormatterExtensions.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleSystem.h"
#include "survivors/Survivor.h"
#include "survivors/ui/SkillProgressItem.h"
#include "survivors/ui/SurvivorBaseCard.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

// The old survivor is unsubscribed before the pointer changes, so its events can't redraw the
// panel with the new one's data. A null survivor ends here: the widgets keep their last content,
// nothing is subscribed and slider animation stays off.
void SurvivorStatsPanel::SetData(Survivor* survivor, const SurvivorUpgradeContext& context) {
    _canShowSliderAnimation = false;
    Unsubscribe();
    _survivor = survivor;
    _context = context;
    if (!survivor) return;
    std::string name = survivor->Name();
    name = TextFormatterExtensions::exToUpper(std::move(name));
    if (survivorName) survivorName->text = name;
    if (survivorImage)
        survivorImage->sprite = survivor->SurvivorSprite().empty() ? SurvivorBaseCard::kDefaultPortrait : survivor->SurvivorSprite();
    SetLevelData();
    SetAssignResource();
    // Runs while _canShowSliderAnimation is still false, so the bar jumps to the new survivor's
    // value instead of sliding there from the previous survivor's.
    UpdateExperienceProgressBar(false);
    _canShowSliderAnimation = true;
    Subscribe();
}

// Both handlers capture this, so the subscriptions must be reset before the panel goes away;
// OnDestroy does that through Unsubscribe.
void SurvivorStatsPanel::Subscribe() {
    if (!_survivor) return;
    _experience = _survivor->OnExperienceUpdated.Subscribe([this] { OnExperienceUpdated(); });
    _levelUp = _survivor->OnLevelUp.Subscribe([this] { OnLevelUp(); });
}

void SurvivorStatsPanel::Unsubscribe() {
    _experience.Reset();
    _levelUp.Reset();
}

// The first argument of GetHealthSkillValue is a level offset: 0 gives the value now, 1 the value
// after the next rank. At level 4 the badge reads "4" and the next rank label "RANK 5".
void SurvivorStatsPanel::SetLevelData() {
    if (!_survivor) return;
    const int level = _survivor->Level();
    if (survivorLevel) survivorLevel->text = std::to_string(level);
    if (nextLevelText) nextLevelText->text = "RANK " + std::to_string(level + 1);
    if (attackProgress) {
        // Damage has no value of its own here: it is derived from the health skill value at the
        // same offset, so both rows move with the same level.
        const double now = _survivor->GetBattleStatByHp(eUnitStats::Damage, static_cast<float>(_survivor->GetHealthSkillValue(0, false)));
        const double next = _survivor->GetBattleStatByHp(eUnitStats::Damage, static_cast<float>(_survivor->GetHealthSkillValue(1, false)));
        attackProgress->UpdateData(now, next, true, 2, false);
    }
    if (healthProgress) healthProgress->UpdateData(_survivor->GetHealthSkillValue(0, true), _survivor->GetHealthSkillValue(1, true), true, 2, false);
}

void SurvivorStatsPanel::SetAssignResource() {
    if (!resourceImage || !_survivor) return;
    // An unassigned survivor, a context without a resources model and a resource the model can't
    // find all end in null, and so in unassignedIcon.
    RawResource* at = _survivor->IsAssigned() && _context.ResourcesModel ? _context.ResourcesModel->GetRawResource(_survivor->AssignedResource()) : nullptr;
    resourceImage->sprite = at ? at->ResourceIcon() : unassignedIcon;
}

void SurvivorStatsPanel::UpdateExperienceProgressBar(bool levelUp) {
    if (_survivor) SetSlider(_survivor->CurrentLevelXp(), _survivor->NextLevelXp(), levelUp);
}

float SurvivorStatsPanel::Progress() const { return progressBar ? progressBar->Progress() : 0.f; }
void SurvivorStatsPanel::SetProgress(float value) {
    if (progressBar) progressBar->SetProgress(value);
}
float SurvivorStatsPanel::LightX() const { return sliderEffectTransform ? sliderEffectTransform->anchoredPosition.x : 0.f; }
void SurvivorStatsPanel::SetLightX(float x) {
    if (sliderEffectTransform) sliderEffectTransform->anchoredPosition.x = x;
}

// The tween gets a getter and a setter over the live bar rather than a fixed start value, and has
// the panel's object as its life object because both lambdas capture this.
engine::anim::Tween SurvivorStatsPanel::TweenProgress(float to) {
    return GetRuntime().Tweens().To<float>([this] { return Progress(); }, [this](const float& v) { SetProgress(v); }, to, kSliderTime)
        .SetLifeObject(&Object());
}

engine::anim::Tween SurvivorStatsPanel::TweenLight(float to) {
    return GetRuntime().Tweens().To<float>([this] { return LightX(); }, [this](const float& v) { SetLightX(v); }, to, kSliderTime)
        .SetLifeObject(&Object());
}

// With 30 of 120 xp the fill is 0.25 and the light stands at 75 when sliderEffectMaxX is 300. A
// plain gain slides there in one leg. A level-up takes two: up to full, then a jump to zero and a
// rise to the new level's fill.
void SurvivorStatsPanel::SetSlider(std::int64_t currentValue, std::int64_t targetValue, bool levelUp) {
    // A survivor with no next threshold (the last rank, a broken curve) reads full.
    const float fill = targetValue <= 0 ? 1.f : static_cast<float>(currentValue) / static_cast<float>(targetValue);
    // The clamp keeps the light on the track even when the xp passes the threshold: 150 of 100
    // still gives the full sliderEffectMaxX.
    const float lightX = std::clamp(fill, 0.f, 1.f) * sliderEffectMaxX;
    if (!_canShowSliderAnimation) {
        SetProgress(fill);
        SetLightX(lightX);
        return;
    }
    if (levelUp) {
        // The remainder is captured by value, since this call has returned by the time the first
        // leg completes.
        _sliderTween = TweenProgress(1.f).OnComplete([this, fill] {
            SetProgress(0.f);
            TweenProgress(fill);
        });
        _sliderEffectTween = TweenLight(sliderEffectMaxX).OnComplete([this, lightX] {
            SetLightX(0.f);
            // With no xp carried into the new level the light already stands at its goal, so the
            // second leg is left out.
            if (lightX != 0.f) TweenLight(lightX);
        });
        // Two legs of kSliderTime last 0.3 seconds, so the light fades from 0.35; with a single
        // leg of 0.15 seconds it fades from 0.2.
        ShowSliderEffect(lightX != 0.f ? 0.35f : 0.2f);
        return;
    }
    _sliderTween = TweenProgress(fill);
    _sliderEffectTween = TweenLight(lightX);
    ShowSliderEffect(0.2f);
}

void SurvivorStatsPanel::ShowSliderEffect(float delayTime) {
    if (!sliderEffectImage) return;
    auto& tweens = GetRuntime().Tweens();
    // Both fades target the image, so killing by image removes a pending fade-out that would
    // otherwise cut the new flash short.
    tweens.Kill(sliderEffectImage);
    auto& image = *sliderEffectImage;
    image.color.a = 0.f;
    engine::Color on = image.color;
    on.a = 1.f;
    engine::Color off = image.color;
    off.a = 0.f;
    tweens.ColorTo(image, on, 0.05f);
    tweens.ColorTo(image, off, 0.1f).SetDelay(delayTime);
}

void SurvivorStatsPanel::StopSliderTweens() {
    if (sliderEffectImage) GetRuntime().Tweens().Kill(sliderEffectImage);
    _sliderTween.Kill();
    _sliderEffectTween.Kill();
}

void SurvivorStatsPanel::OnExperienceUpdated() {
    StopSliderTweens();
    UpdateExperienceProgressBar(false);
}

// The bar is updated from the xp the survivor reports now, so the refill ends at the fill of the
// level just reached.
void SurvivorStatsPanel::OnLevelUp() {
    StopSliderTweens();
    AnimateLevelup();
    SetLevelData();
    UpdateExperienceProgressBar(true);
}

void SurvivorStatsPanel::AnimateLevelup() {
    auto& tweens = GetRuntime().Tweens();
    if (survivorLevelHolder) {
        auto& t = survivorLevelHolder->GetTransform();
        tweens.Kill(&t, true);
        tweens.PunchScale(t, glm::vec3(0.2f), 0.5f, 1, 0.5f).SetUnscaled();
    }
    if (survivorLevelGlow) {
        tweens.Kill(survivorLevelGlow, true);
        engine::Color glow = engine::Color::White();
        glow.a = 0.5f;
        engine::Color off = glow;
        off.a = 0.f;
        engine::Image* image = survivorLevelGlow;
        // Half-opaque white comes in over 0.25 seconds and leaves over another 0.25. The lambda
        // refers to the tween manager itself, not to the local name, so it can still use it after
        // this method has returned.
        tweens.ColorTo(*image, glow, 0.25f).SetUnscaled().OnComplete([&tweens, image, off] { tweens.ColorTo(*image, off, 0.25f).SetUnscaled(); });
    }
    if (survivorLevelVfx) {
        // Clearing between stop and play removes particles left from an earlier burst, so ranks
        // gained in quick succession each start afresh.
        survivorLevelVfx->Stop();
        survivorLevelVfx->Clear();
        survivorLevelVfx->Play();
    }
}

}  // namespace campfire
