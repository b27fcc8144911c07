/*
 * Drives the optional parts of a box model: animator triggers, particles and the count label. A
 * part that is missing has its step skipped.
 */
#include "pickaxe/lootboxes/LootBoxRender.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "units/animation/AnimatorControllers.h"

namespace campfire {

void LootBoxRender::ReadFields(LootBoxRender& c, const engine::ComponentFields& f) {
    f.ReadRef("_animator", c._animator);
    f.ReadObject("_particles", c._particles);
    f.ReadRef("_cardsCountText", c._cardsCountText);
    f.ReadObject("_cardsCountHolder", c._cardsCountHolder);
}

void LootBoxRender::Inject(engine::di::Injector& injector) {
    if (!_animator) return;
    if (auto* controllers = injector.TryGet<AnimatorControllers>()) controllers->Assign(*_animator);
}

void LootBoxRender::SetCardsCount(int count) {
    if (_cardsCountText) _cardsCountText->text = std::to_string(count);
}

// The particles start even when the animator lacks the trigger, as Fire only logs a warning then.
void LootBoxRender::PlayOpenAnimation() {
    Fire("OpenTrigger");
    if (_particles) _particles->SetActive(true);
}

void LootBoxRender::PlayCardAnimation() { Fire("CardTrigger"); }

// The label is switched off separately, so the count also goes when the holder is missing or does
// not contain it.
void LootBoxRender::HideCardCount() {
    if (_cardsCountHolder) _cardsCountHolder->SetActive(false);
    if (_cardsCountText) _cardsCountText->Object().SetActive(false);
}

void LootBoxRender::Fire(const char* trigger) {
    if (!_animator || !_animator->HasParameter(trigger)) {
        engine::log::Warning(std::string("GACHA :: the loot box has no \"") + trigger + "\" trigger; the opening goes on without it");
        return;
    }
    _animator->SetTrigger(trigger);
}

}  // namespace campfire
