#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace campfire {

// Frame-by-frame sprite animation, the part the image and sprite animators share: while
// enabled, a routine steps through `List` at `Fps` (a frame advances once more than 1/Fps
// seconds have gathered, and the gathered time then starts again from 0) and shows each frame
// it advances to, looping or stopping on the last frame; the first frame is left as the
// target had it. An empty list plays nothing (logged once); Fps below 1 counts
// as 1.
class SpriteFrameAnimator : public engine::Component {
public:
    std::vector<std::string> List;  // sprite names
    int Fps = 30;
    bool RandStartIndex = false;
    bool LoopAnimation = true;

    int CurrentIndex() const { return _index; }
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows one frame on the target.
    virtual void ShowFrame(const std::string& sprite) = 0;

    engine::RoutineHandle animator;

private:
    engine::Routine Play();
    int _index = 0;
    bool _warned = false;
};

}  // namespace campfire
