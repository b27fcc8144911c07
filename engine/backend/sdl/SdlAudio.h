#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::sdl {

// The sound card through SDL2_mixer. Clips are decoded whole into mixer chunks (OGG or WAV),
// so a looped clip repeats sample for sample without a gap. Each source owns mixer channels:
// one for its voice, one per one-shot still playing.
class SdlAudio final : public audio::AudioDevice {
public:
    SdlAudio() = default;
    ~SdlAudio() override;

    // False (logged) when there is no audio device; the game then keeps its silent one.
    bool Open();
    bool IsOpen() const { return _open; }

    SourceId CreateSource() override;
    void DestroySource(SourceId source) override;
    void Play(SourceId source, const audio::ClipPtr& clip, bool loop) override;
    void PlayOneShot(SourceId source, const audio::ClipPtr& clip, float volumeScale) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void UnPause(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    bool IsPlaying(SourceId source) const override;
    const char* Name() const override { return "SDL_mixer"; }

protected:
    audio::ClipPtr Decode(const std::filesystem::path& file, const std::string& name) override;
    // Every channel holds; on the way back each resumes but the voices the game paused.
    void OnSuspended(bool suspended) override;

private:
    struct OneShot {
        int channel;
        float scale;
    };
    struct Source {
        float volume = 1.f;
        int voice = -1;
        bool paused = false;  // the game paused the voice
        std::vector<OneShot> oneShots;
    };

    // Starts the clip on a free channel for `source`; -1 when every channel is busy.
    int Start(SourceId source, const audio::ClipPtr& clip, int loops, float volume);
    // Takes the channel from whichever source held it.
    void Claim(int channel, SourceId source);
    void Halt(Source& s);
    static void SetChannelVolume(int channel, float volume);

    std::unordered_map<SourceId, Source> _sources;
    std::vector<SourceId> _owner;  // per mixer channel
    SourceId _next = 1;
    bool _open = false;
    bool _busyLogged = false;
};

}  // namespace engine::sdl
