#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// The local ad network's video as the window shows it: a panel over the whole screen that counts
// the video down and has a close button. Closed before the end, the video was displayed and
// closed without a reward; once the count is over its revenue and reward are paid, and the close
// button ends it.
class LocalAdPanel : public engine::Component {
public:
    static constexpr int kVideoSeconds = 5;

    // What the panel tells the network, each once per video.
    struct Video {
        std::string placement;
        std::function<void()> displayed;
        std::function<void()> watched;  // the count is over: revenue and reward
        std::function<void()> closed;
    };

    static void ReadFields(LocalAdPanel& c, const engine::ComponentFields& f);

    // False (and nothing is told) while another video plays.
    bool Play(Video video);
    bool IsPlaying() const { return _playing; }
    bool IsWatched() const { return _watched; }

    engine::SceneObject* _panel = nullptr;
    engine::Label* _countdown = nullptr;
    engine::Label* _placement = nullptr;
    UIButtonComponent* _closeButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void Close();

    Video _video;
    bool _playing = false;
    bool _watched = false;
    float _countFontSize = 64.f;
    engine::RoutineHandle _count;
    engine::Subscription _close;
};

}  // namespace campfire
