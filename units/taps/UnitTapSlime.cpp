/*
 * Answers a tap with the damage first and the feedback after it, because the sound depends on
 * whether any health is left. Init puts the body and the particles back to rest, so a reused slime
 * does not show its last tap. A tap also presses the tutorial button under the slime if one is
 * there and active. The handler is cached together with a generation number, which spares a search
 * through the children on every tap.
 */
#include "units/taps/UnitTapSlime.h"

#include "core/audio/AudioService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"
#include "ui/tutorial/TutorialButtonsHandler.h"

namespace campfire {

void UnitTapSlime::ReadFields(UnitTapSlime& c, const engine::ComponentFields& f) {
    f.ReadRef("_tapParticles", c._tapParticles);
    f.ReadRef("_squishTransform", c._squishTransform);
}

void UnitTapSlime::Inject(engine::di::Injector& injector) {
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
}

void UnitTapSlime::Init(Unit* unit) {
    AUnitModule::Init(unit);
    if (_squishTransform) {
        auto& body = _squishTransform->GetTransform();
        auto& tweens = GetRuntime().Tweens();
        tweens.Complete(&body);
        tweens.Kill(&body);
        // Set outright once no tween is left on the body, so the slime starts at full scale
        // wherever the last squash stopped.
        body.SetLocalScale({1.f, 1.f, 1.f});
    }
    if (_tapParticles) {
        _tapParticles->Stop();
        _tapParticles->Clear();
    }
}

void UnitTapSlime::Clicked() {
    // Falls back to the Unit on the same object while _unit is not set.
    Unit* unit = _unit ? _unit : Object().GetComponent<Unit>();
    if (!unit) return;
    auto& modules = unit->Controllers();
    modules.Stats->HitUnit(1.f);
    if (modules.Healthbar) modules.Healthbar->PushDamageValue(1.0, eSpecialEffect::Undefined, true);
    if (_squishTransform) {
        auto& body = _squishTransform->GetTransform();
        auto& tweens = GetRuntime().Tweens();
        // Ends a squash that is still running, so quick taps do not pile punches on top of each
        // other.
        tweens.Complete(&body);
        tweens.Kill(&body);
        tweens.PunchScale(body, {0.25f, -0.35f, 0.25f}, kSquashTime, kSquashVibrato, 1.f);
    }
    // The killing tap stays quiet: the slime's kill task plays the burst.
    if (modules.Stats->HasHealth() && _audio) _audio->PlaySound(eSoundType::SlimeDestroy);
    if (_tapParticles) _tapParticles->Play();
    // The slimes' tutorial waits for this tap on its marked slime.
    if (auto* handler = TutorialHandler(unit->Object()); handler && handler->Object().ActiveInHierarchy()) handler->ButtonClick();
}

TutorialButtonsHandler* UnitTapSlime::TutorialHandler(engine::SceneObject& slime) {
    // The stored generation starts at the largest 64-bit value, so a counter with any lower value
    // makes the first call search.
    bool stale = TutorialButtonsHandler::Generation() != _tutorialGeneration;
    // A cached null is kept too: while the generation stays the same, a slime without a handler is
    // not searched again.
    if (!stale && _tutorialHandler) {
        // Alive (it would have moved the generation on), but maybe moved elsewhere.
        const engine::SceneObject* o = &_tutorialHandler->Object();
        while (o && o != &slime) o = o->Parent();
        // The walk ran past the root without meeting the slime, so the handler now hangs under
        // something else.
        stale = o == nullptr;
    }
    if (stale) {
        _tutorialHandler = slime.GetComponentInChildren<TutorialButtonsHandler>(true);
        _tutorialGeneration = TutorialButtonsHandler::Generation();
    }
    return _tutorialHandler;
}

}  // namespace campfire
