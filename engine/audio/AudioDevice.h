#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Where sounds are played. A source is one voice for looped or restarted clips plus any number
// of overlapping one-shots; its volume scales all of them. Every call accepts an unknown or
// destroyed source and does nothing, so a component that outlives a device swap is harmless.
// Main thread only.
class AudioDevice {
public:
    using SourceId = std::uint32_t;
    static constexpr SourceId kNoSource = 0;

    AudioDevice();
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Unique per device made in this process, so a holder can tell a new device from one that
    // was swapped out (even at the same address).
    std::uint64_t Serial() const { return _serial; }

    // The clip "<folder>/<name>", loaded once and kept; null when the file is missing or cannot
    // be decoded (logged once per name, the game goes on without the sound).
    ClipPtr LoadClip(const std::filesystem::path& folder, const std::string& name);

    virtual SourceId CreateSource() = 0;
    virtual void DestroySource(SourceId source) = 0;

    // Plays `clip` from its start on the source's voice (replacing what it played), looping
    // without a gap when `loop`.
    virtual void Play(SourceId source, const ClipPtr& clip, bool loop) = 0;
    // Plays `clip` once beside whatever the source plays, at the source's volume × `volumeScale`.
    virtual void PlayOneShot(SourceId source, const ClipPtr& clip, float volumeScale) = 0;
    // Stops the voice and every one-shot of the source.
    virtual void Stop(SourceId source) = 0;
    // Pauses the voice where it is; UnPause goes on from there.
    virtual void Pause(SourceId source) = 0;
    virtual void UnPause(SourceId source) = 0;
    // 0 to 1; one-shots already playing follow.
    virtual void SetVolume(SourceId source, float volume) = 0;
    // The voice is playing (not paused, not finished).
    virtual bool IsPlaying(SourceId source) const = 0;

    // A short name for log lines ("silent", "SDL_mixer").
    virtual const char* Name() const = 0;

    // The application lost focus or went to the background: everything the device plays holds
    // where it is until it is back, and what starts meanwhile starts held. What each source was
    // told (playing, paused) is kept, so a source the game paused stays paused on the way back.
    void SetSuspended(bool suspended);
    bool Suspended() const { return _suspended; }

protected:
    // Reads the file; null (the device logs why) when it cannot.
    virtual ClipPtr Decode(const std::filesystem::path& file, const std::string& name) = 0;
    // Called when Suspended() changes.
    virtual void OnSuspended(bool /*suspended*/) {}

private:
    std::uint64_t _serial;
    bool _suspended = false;
    // Every clip any source asked for, by folder and then by name: one load however many sources
    // play it. Null entries remember what failed. A name is found without building a path.
    using Named = std::map<std::string, ClipPtr, std::less<>>;
    std::map<std::filesystem::path::string_type, Named, std::less<>> _clips;
};

}  // namespace engine::audio
