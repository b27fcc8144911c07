/*
 * Drives AudioSource components through a whole Runtime and reads back what they asked of its
 * SilentAudioDevice, from the device's event list and its state for each source. The fixture
 * writes tiny clip files into a scratch folder, makes that folder the content root and registers
 * the component type; Make then builds a source from template JSON, so template reading is on the
 * path of every test. Captured warnings are part of the expected result, since a clip that fails
 * to load shows up only as a null clip and a log line. Device() looks the device up on each call
 * and so follows a swap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::AudioSource;
using engine::audio::SilentAudioDevice;
using Kind = SilentAudioDevice::Kind;

struct AudioSourceTest : ::testing::Test {
    testsupport::ScratchFolder content;
    testsupport::LogCapture log;
    // Declared last, so it is destroyed first: the runtime goes while the content folder and the
    // log capture are still there.
    std::unique_ptr<engine::Runtime> rt;

    void SetUp() override {
        std::filesystem::create_directories(content / "Sounds");
        // Four bytes are enough for these tests: the device gives a non-null clip for such a file.
        for (const char* name : {"Loop.ogg", "Hit.ogg"}) std::ofstream(content / "Sounds" / name) << "OggS";
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content.Path()});
        AudioSource::Register(rt->Components());
    }
    // The cast to a reference throws std::bad_cast if the runtime holds another kind of device, so
    // a wrong setup cannot pass unnoticed.
    SilentAudioDevice& Device() { return dynamic_cast<SilentAudioDevice&>(rt->Audio()); }
    // One object with an AudioSource made from these template fields.
    AudioSource& Make(const char* fields) {
        // The fields are spliced in after a comma, so they must be at least one JSON member
        // without braces: "volume":0.5 becomes {"type":"AudioSource","volume":0.5}. An empty
        // string would leave a trailing comma, which the parser rejects with an exception.
        auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(
            std::string(R"({"name":"Speaker","components":[{"type":"AudioSource",)") + fields + "}]}"));
        // Each call gets a holder of its own, so a test may call Make many times and still reach
        // the Speaker it has just made.
        auto& holder = rt->Scenes().CreateObject("Holder");
        engine::TemplateLoader::Instantiate(*rt, engine::Template("Speaker", document), &holder, nullptr);
        auto* source = holder.Find("Speaker")->GetComponent<AudioSource>();
        EXPECT_NE(source, nullptr);
        return *source;
    }
};

TEST_F(AudioSourceTest, TemplateFieldsGiveALoopThatPlaysOnAwakeAtItsAuthoredVolume) {
    auto& s = Make(R"("clip":"Loop.ogg","volume":0.5,"loop":true,"playOnAwake":true)");
    EXPECT_TRUE(s.IsPlaying());
    const auto* state = Device().State(s.DeviceSource());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->clip, "Loop.ogg");
    EXPECT_TRUE(state->loop);
    EXPECT_FLOAT_EQ(state->volume, 0.5f);
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(Device().Events().empty());
    EXPECT_EQ(Device().Events().back().kind, Kind::Play);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheSourceVolumeTimesTheirScaleAndStopEndsEverything) {
    auto& s = Make(R"("clip":"Loop.ogg","loop":true)");
    s.SetVolume(0.8f);
    s.Play();
    const auto hit = s.LoadClip("Hit.ogg");
    s.PlayOneShot(hit, 0.5f);
    s.PlayOneShot(hit, 0.5f);
    int oneShots = 0;
    // The loop started by Play is in the same list under another kind, so the filter keeps it out
    // of the count.
    for (const auto& e : Device().Events())
        if (e.kind == Kind::PlayOneShot) {
            ++oneShots;
            EXPECT_EQ(e.clip, "Hit.ogg");
            // Source volume 0.8 times the shot's scale 0.5 gives 0.4.
            EXPECT_FLOAT_EQ(e.volume, 0.4f);
        }
    EXPECT_EQ(oneShots, 2);
    EXPECT_TRUE(s.IsPlaying());  // one-shots leave the voice alone
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Device().Events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, PauseKeepsTheClipAndUnPauseGoesOn) {
    auto& s = Make(R"("clip":"Loop.ogg","loop":true,"playOnAwake":true)");
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Device().State(s.DeviceSource())->clip, "Loop.ogg");
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, AClipThatCannotBeLoadedIsLoggedOnceAndPlaysNothing) {
    auto& s = Make(R"("loop":true)");
    // The repeated name shows that a second failure adds no second warning. The last name points
    // above the Sounds folder and gets a warning of its own.
    for (const char* name : {"Missing.ogg", "Missing.ogg", "../Outside.ogg"}) {
        s.SetClipName(name);
        EXPECT_EQ(s.Clip(), nullptr) << name;
        s.Play();
        // The clip is null here, and a null one-shot must leave no event, just like Play without a
        // clip.
        s.PlayOneShot(s.LoadClip(name));
    }
    EXPECT_TRUE(Device().Events().empty());
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Missing.ogg"), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Outside.ogg"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

// A source answers a name from what it loaded before: each answer is the clip the current
// device itself gives for the name, also after the device was swapped.
TEST_F(AudioSourceTest, AClipAskedForAgainIsTheOneTheCurrentDeviceHolds) {
    auto& s = Make(R"("volume":0.5)");
    // The steps run in order and build on each other. Swaps at the fifth and the eighth step make
    // three devices; Missing.ogg is asked for on the first two only, hence the two warnings
    // counted at the end.
    const struct {
        const char* name;
        bool swapDevice;
        bool found;
    } steps[] = {{"Hit.ogg", false, true},  {"Hit.ogg", false, true},  {"Loop.ogg", false, true},
                 {"Missing.ogg", false, false}, {"Hit.ogg", true, true}, {"Hit.ogg", false, true},
                 {"Missing.ogg", false, false}, {"Loop.ogg", true, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.name) + (step.swapDevice ? " after a new device" : ""));
        if (step.swapDevice) rt->SetAudioDevice(std::make_unique<SilentAudioDevice>());
        const auto clip = s.LoadClip(step.name);
        // The device is asked directly after the source, so a clip remembered from a former device
        // would show up as a different pointer.
        EXPECT_EQ(clip, rt->Audio().LoadClip(rt->GetAssets().Root() / AudioSource::kSoundsFolder, step.name));
        EXPECT_EQ(clip != nullptr, step.found);
        s.PlayOneShot(clip);
        // A missing clip adds no event, so back() would still be the shot of an earlier step.
        if (step.found) {
            EXPECT_EQ(Device().Events().back().clip, step.name);
        }
    }
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Missing.ogg"), 2) << "once on each device";
}

// The device keeps each clip once for every source: many sources of one clip hold the same
// load, a missing one is reported once for all of them, and the same name in another folder is
// a clip of its own.
TEST_F(AudioSourceTest, AHundredSourcesOfOneClipHoldTheDevicesOneLoad) {
    // The addresses are kept while the loop goes on creating objects, so this relies on components
    // staying where they were made.
    std::vector<AudioSource*> hits, missing;
    for (int i = 0; i < 100; ++i) {
        hits.push_back(&Make(R"("clip":"Hit.ogg")"));
        missing.push_back(&Make(R"("clip":"Missing.ogg")"));
    }
    const auto hit = hits.front()->Clip();
    ASSERT_NE(hit, nullptr);
    for (const auto* s : hits) EXPECT_EQ(s->Clip(), hit);
    for (const auto* s : missing) EXPECT_EQ(s->Clip(), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Missing.ogg"), 1);

    // Same file name and same content in a second folder: a clip is identified by folder and name
    // together, so neither may answer for the other.
    std::filesystem::create_directories(content / "Other");
    std::ofstream(content / "Other" / "Hit.ogg") << "OggS";
    const auto other = rt->Audio().LoadClip(content / "Other", "Hit.ogg");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, hit);
    EXPECT_EQ(rt->Audio().LoadClip(content / "Other", "Hit.ogg"), other);
    EXPECT_EQ(rt->Audio().LoadClip(content / "Sounds", "Hit.ogg"), hit);
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOneAndNotANumberKeepsThePreviousOne) {
    // The authored value goes through the same limit as SetVolume: 4.0 is read back as 1.
    auto& s = Make(R"("volume":4.0)");
    EXPECT_FLOAT_EQ(s.Volume(), 1.f);
    // The order matters: the NaN row expects 0.6 because the row before it set 0.6.
    const struct {
        float in, expected;
    } cases[] = {{0.3f, 0.3f}, {-2.f, 0.f}, {1.5f, 1.f}, {0.6f, 0.6f}, {std::numeric_limits<float>::quiet_NaN(), 0.6f}};
    for (const auto& c : cases) {
        s.SetVolume(c.in);
        EXPECT_FLOAT_EQ(s.Volume(), c.expected) << c.in;
    }
}

TEST_F(AudioSourceTest, ANewDeviceGetsItsOwnSourceAndDestroyingTheObjectReleasesIt) {
    auto& s = Make(R"("clip":"Loop.ogg","loop":true,"volume":0.7,"playOnAwake":true)");
    rt->SetAudioDevice(std::make_unique<SilentAudioDevice>());
    auto& fresh = Device();
    EXPECT_FALSE(s.IsPlaying());  // the old device's sound is gone with it
    s.Stop();                     // harmless: nothing of this source is on the new device yet
    EXPECT_TRUE(fresh.Events().empty());
    s.Play();
    // Read after Play, because it is Play that puts this source on the new device.
    const auto id = s.DeviceSource();
    ASSERT_NE(fresh.State(id), nullptr);
    EXPECT_FLOAT_EQ(fresh.State(id)->volume, 0.7f);
    EXPECT_TRUE(s.IsPlaying());

    // Destroys the holder, and the Speaker below it goes too. The release is checked after a tick,
    // not straight after the call.
    s.Object().Parent()->Destroy();
    rt->Tick(16667);
    EXPECT_EQ(fresh.State(id), nullptr);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    auto& s = Make(R"("clip":"Loop.ogg","loop":true,"playOnAwake":true)");
    s.Object().SetActive(false);
    // The device still knows the source of an inactive object, only as not playing; a destroyed
    // object's source has no state at all.
    EXPECT_FALSE(Device().State(s.DeviceSource())->playing);
}

TEST_F(AudioSourceTest, TheSilentDeviceKeepsTheLatestRequestsWithoutGrowingForever) {
    auto& s = Make(R"("clip":"Hit.ogg")");
    const auto hit = s.LoadClip("Hit.ogg");
    // Shots alternate between scale 0.5 and 1, so the newest can be told from the one before it.
    // With an even kKeptEvents the last index, 3 * kKeptEvents - 1, is odd and gets 1.
    for (std::size_t i = 0; i < 3 * SilentAudioDevice::kKeptEvents; ++i) s.PlayOneShot(hit, i % 2 ? 1.f : 0.5f);
    // The two bounds let the device drop old events in batches: any size from one to two times
    // kKeptEvents passes, while keeping all three times as many fails.
    EXPECT_LE(Device().Events().size(), 2 * SilentAudioDevice::kKeptEvents);
    EXPECT_GE(Device().Events().size(), SilentAudioDevice::kKeptEvents);
    EXPECT_FLOAT_EQ(Device().Events().back().volume, 1.f);  // the last one asked for
}

}  // namespace
