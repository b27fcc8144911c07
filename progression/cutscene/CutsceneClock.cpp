/*
 * Sums frame time and, once the configured seconds are reached, reports a sequence exit through
 * its trigger. An exit reported this way is what StartCutsceneManager waits for on its own
 * trigger.
 */
#include "progression/cutscene/CutsceneClock.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "units/animation/AnimationsTrigger.h"

namespace campfire {

void CutsceneClock::ReadFields(CutsceneClock& c, const engine::ComponentFields& f) {
    f.ReadRef("_trigger", c._trigger);
    f.Read("_seconds", c._seconds);
}

void CutsceneClock::Update() {
    if (_done) return;
    _elapsed += GetRuntime().Time().DeltaTime();
    // With 6 s and frames of 0.25 s, the 24th update passes.
    if (_elapsed < _seconds) return;
    _done = true;
    if (_trigger) _trigger->TriggerOnExit(eAnimationTrigger::SequenceExit);
}

}  // namespace campfire
