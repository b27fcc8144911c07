#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Label;

// Reveals its label's text a character at a time (game time, unscaled when asked). Skip shows
// it all at once. Finished is raised once per reveal, also when skipped.
class Typewriter : public Component {
public:
    float charactersPerSecond = 40.f;
    bool unscaledTime = false;
    bool playOnEnable = true;
    Event<> finished;

    void Play();
    void Skip();
    bool IsPlaying() const { return _playing; }

    // Moves the reveal on by `seconds` (what Update does each frame).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Label* Target() const;
    void Finish();

    double _shown = 0.0;
    bool _playing = false;
};

}  // namespace engine
