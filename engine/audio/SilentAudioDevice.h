#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// The device of headless runs, tests, and windows without a sound card: nothing is heard, but
// every request is kept so that tests can see what was played. One-shots are over as soon as
// they start.
class SilentAudioDevice final : public AudioDevice {
public:
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Volume, Suspend, Resume };

    struct Event {
        Kind kind;
        SourceId source;
        std::string clip;     // Play, PlayOneShot: the clip's name
        float volume = 0.f;   // PlayOneShot: what is heard (source volume × scale); Volume: the new volume
        bool loop = false;    // Play
    };

    struct SourceState {
        std::string clip;  // what the voice holds (kept while paused or stopped)
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float volume = 1.f;
    };

    SourceId CreateSource() override;
    void DestroySource(SourceId source) override;
    void Play(SourceId source, const ClipPtr& clip, bool loop) override;
    void PlayOneShot(SourceId source, const ClipPtr& clip, float volumeScale) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void UnPause(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    bool IsPlaying(SourceId source) const override;
    const char* Name() const override { return "silent"; }

    // The latest requests, oldest first; a long run keeps only the last kKeptEvents or so.
    const std::vector<Event>& Events() const { return _events; }
    static constexpr std::size_t kKeptEvents = 4096;
    void ClearEvents() { _events.clear(); }
    // Null for an unknown or destroyed source.
    const SourceState* State(SourceId source) const;

protected:
    ClipPtr Decode(const std::filesystem::path& file, const std::string& name) override;
    void OnSuspended(bool suspended) override;

private:
    SourceState* Find(SourceId source);
    void Record(Event event);

    std::unordered_map<SourceId, SourceState> _sources;
    std::vector<Event> _events;
    SourceId _next = 1;
};

}  // namespace engine::audio
