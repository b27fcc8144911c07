/*
 * Plays one pretend video on a panel and reports its progress through the Video callbacks. Play
 * shows the panel and starts Countdown, which calls watched when the seconds run out; Close stops
 * the count, hides the panel and calls closed. _playing admits one video at a time, and _watched
 * keeps the last result until the next Play.
 */
#include "shop/rewarded/LocalAdPanel.h"

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void LocalAdPanel::ReadFields(LocalAdPanel& c, const engine::ComponentFields& f) {
    f.ReadRef("_panel", c._panel);
    f.ReadRef("_countdown", c._countdown);
    f.ReadRef("_placement", c._placement);
    f.ReadRef("_closeButton", c._closeButton);
}

void LocalAdPanel::Awake() {
    // Countdown halves the label's size for its final text, so the authored size is kept here and
    // Play restores it: 64 becomes 32, then 64 again.
    if (_countdown) _countFontSize = _countdown->fontSize;
    if (_panel) _panel->SetActive(false);
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
}

void LocalAdPanel::OnDestroy() { _close.Reset(); }

bool LocalAdPanel::Play(Video video) {
    if (_playing || !_panel) return false;
    _video = std::move(video);
    _playing = true;
    _watched = false;
    engine::log::Info("ADS :: the video panel plays at " + _video.placement);
    if (_placement) _placement->text = _video.placement;
    if (_countdown) _countdown->fontSize = _countFontSize;
    _panel->SetActive(true);
    if (_video.displayed) _video.displayed();
    StopRoutine(_count);
    _count = StartRoutine(Countdown());
    return true;
}

// Real time: a video runs its seconds whatever the game's speed.
engine::Routine LocalAdPanel::Countdown() {
    for (int left = kVideoSeconds; left > 0; --left) {
        if (_countdown) _countdown->text = std::to_string(left);
        co_await engine::WaitRealtime{1.f};
    }
    _watched = true;
    if (_countdown) {
        _countdown->text = "REWARD GRANTED";
        _countdown->fontSize = _countFontSize / 2.f;
    }
    engine::log::Info("ADS :: the video at " + _video.placement + " was watched to the end");
    if (_video.watched) _video.watched();
}

void LocalAdPanel::Close() {
    if (!_playing) return;
    // Stopping the count first keeps an early close from paying the reward later.
    StopRoutine(_count);
    _playing = false;
    if (_panel) _panel->SetActive(false);
    engine::log::Info("ADS :: the video panel at " + _video.placement + (_watched ? " closed after the video" : " closed early"));
    // Moved out and cleared before the call, so closed may start the next video with Play without
    // losing it.
    Video video = std::move(_video);
    _video = {};
    if (video.closed) video.closed();
}

}  // namespace campfire
