// The window backend's sound and event translation, without a window or a sound card: SDL's
// dummy audio driver mixes into nothing in real time.
#ifdef CAMPFIRE_HAS_WINDOW

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <variant>
#include <vector>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/InputQueue.h"

namespace {

using engine::input::AppEvent;

struct DummySound : ::testing::Test {
    engine::sdl::SdlAudio audio;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audio.Open()) GTEST_SKIP() << "no SDL dummy audio driver here";
    }
    engine::audio::ClipPtr Clip(const char* name) { return audio.LoadClip(CAMPFIRE_CONTENT_DIR "/Sounds", name); }
};

// Held: every channel pauses and what starts meanwhile starts paused; back: all go on but the
// voice the game paused itself, which keeps its pause until the game lifts it.
TEST_F(DummySound, HoldingPausesEveryChannelAndTheWayBackKeepsTheGamesOwnPause) {
    const auto loop = Clip("MusicMain.ogg");
    ASSERT_NE(loop, nullptr);
    const auto music = audio.CreateSource(), ambience = audio.CreateSource();
    audio.Play(music, loop, true);
    audio.Play(ambience, loop, true);
    audio.Pause(ambience);  // the game paused this one
    EXPECT_EQ(Mix_Paused(-1), 1);

    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_TRUE(audio.IsPlaying(music));  // held, not stopped: it goes on when the game is back
    const auto late = audio.CreateSource();
    audio.Play(late, loop, true);  // started while away
    EXPECT_EQ(Mix_Paused(-1), 3);
    audio.UnPause(ambience);  // lifted while away: heard only once back
    EXPECT_EQ(Mix_Paused(-1), 3);
    audio.Pause(late);

    audio.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 1);  // `late`, paused by the game meanwhile
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(ambience));
    EXPECT_FALSE(audio.IsPlaying(late));
    audio.UnPause(late);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// A minimised window is the desktop's background: Pause once, Resume when it is back.
TEST(SdlEvents, MinimisingPausesAndRestoringResumesOnce) {
    engine::sdl::SdlWindow window;
    engine::sdl::SdlEventPump pump(window);
    engine::input::InputQueue queue;
    auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    };
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
                                 SDL_WINDOWEVENT_FOCUS_GAINED})
        pump.Translate(windowEvent(id), queue);
    std::vector<AppEvent::Kind> kinds;
    for (const auto& e : queue.TakeAppEvents()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<AppEvent::Kind>{AppEvent::Kind::Pause, AppEvent::Kind::FocusLost, AppEvent::Kind::Resume,
                                                  AppEvent::Kind::FocusGained}));
}

}  // namespace

#endif
