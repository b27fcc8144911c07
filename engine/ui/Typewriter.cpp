/*
 * Reveals the text of the Label on its own object: Play hides it, Update feeds frame time to
 * Advance, which raises the label's character limit, and Finish lifts that limit and raises the
 * event.
 */
#include "engine/ui/Typewriter.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Label.h"

namespace engine {

Label* Typewriter::Target() const { return Object().GetComponent<Label>(); }

void Typewriter::OnEnable() {
    if (playOnEnable) Play();
}

void Typewriter::Play() {
    Label* label = Target();
    if (!label) return;
    _shown = 0.0;
    _playing = true;
    label->maxVisibleCharacters = 0;
    if (label->VisibleCharacterCount() == 0) Finish();
}

void Typewriter::Skip() {
    if (_playing) Finish();
}

void Typewriter::Finish() {
    // Cleared before the event goes out, so a handler may call Play again and the new reveal keeps
    // running.
    _playing = false;
    if (Label* label = Target()) label->maxVisibleCharacters = -1;
    finished.Raise();
}

void Typewriter::Advance(float seconds) {
    if (!_playing) return;
    Label* label = Target();
    if (!label) {
        _playing = false;
        return;
    }
    // A speed of zero or less (or not a number) shows everything: never a reveal that hangs.
    if (!(charactersPerSecond > 0.f)) {
        Finish();
        return;
    }
    // The fraction carries over between frames: at 40 characters a second, frames of 0.016 s give
    // 0.64 (none shown), then 1.28 (one shown).
    _shown += static_cast<double>(seconds) * charactersPerSecond;
    const auto count = static_cast<double>(label->VisibleCharacterCount());
    if (_shown >= count) {
        Finish();
        return;
    }
    label->maxVisibleCharacters = static_cast<int>(std::floor(_shown));
}

void Typewriter::Update() {
    const FrameClock& clock = GetRuntime().Time();
    Advance(unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace engine
