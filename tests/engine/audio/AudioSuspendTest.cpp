#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::audio::SilentAudioDevice;
using Kind = SilentAudioDevice::Kind;

// What the scene's components heard of the application's focus and pause, in order.
class AppListener : public engine::Component {
public:
    std::vector<bool> focus, pause;

protected:
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    void OnApplicationPause(bool paused) override { pause.push_back(paused); }
};

std::vector<Kind> DeviceChanges(const SilentAudioDevice& device) {
    std::vector<Kind> out;
    for (const auto& e : device.Events())
        if (e.kind == Kind::Suspend || e.kind == Kind::Resume) out.push_back(e.kind);
    return out;
}

// Sound holds while the window has no focus or the application is in the background, and only
// once both are back does it go on; the scene still hears every notification.
TEST(AudioSuspend, SoundHoldsWhileTheGameIsAwayAndGoesOnWhenBothFocusAndForegroundAreBack) {
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1});
    auto& listener = rt.Scenes().CreateObject("Listener").AddComponent<AppListener>();
    auto& device = dynamic_cast<SilentAudioDevice&>(rt.Audio());
    EXPECT_FALSE(device.Suspended());

    rt.SendFocus(false);
    EXPECT_TRUE(device.Suspended());
    rt.SendPause(true);  // minimised after losing focus
    rt.SendFocus(true);  // focus alone is not enough while minimised
    EXPECT_TRUE(device.Suspended());
    rt.SendPause(false);
    EXPECT_FALSE(device.Suspended());
    rt.SendFocus(true);  // repeated: nothing changes
    EXPECT_EQ(DeviceChanges(device), (std::vector<Kind>{Kind::Suspend, Kind::Resume}));
    EXPECT_EQ(listener.focus, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(listener.pause, (std::vector<bool>{true, false}));

    // A device put in while the game is away starts held.
    rt.SendFocus(false);
    rt.SetAudioDevice(std::make_unique<SilentAudioDevice>());
    EXPECT_TRUE(rt.Audio().Suspended());
    rt.SendFocus(true);
    EXPECT_FALSE(rt.Audio().Suspended());
}

}  // namespace
