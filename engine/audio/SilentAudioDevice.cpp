/*
 * Stands in for a sound card by keeping a small state per source and a log of what was asked. Each
 * request looks its source up first and is dropped, unlogged, when the id is unknown; Play and
 * PlayOneShot also drop a null clip. No time passes here, so only a looping voice counts as
 * playing after Play().
 */
#include "engine/audio/SilentAudioDevice.h"

#include <memory>

namespace engine::audio {

AudioDevice::SourceId SilentAudioDevice::CreateSource() {
    // Ids count up from 1, which leaves 0 for kNoSource.
    const SourceId id = _next++;
    _sources.emplace(id, SourceState{});
    return id;
}

void SilentAudioDevice::DestroySource(SourceId source) { _sources.erase(source); }

SilentAudioDevice::SourceState* SilentAudioDevice::Find(SourceId source) {
    const auto it = _sources.find(source);
    return it == _sources.end() ? nullptr : &it->second;
}

const SilentAudioDevice::SourceState* SilentAudioDevice::State(SourceId source) const {
    const auto it = _sources.find(source);
    return it == _sources.end() ? nullptr : &it->second;
}

void SilentAudioDevice::Play(SourceId source, const ClipPtr& clip, bool loop) {
    auto* s = Find(source);
    if (!s || !clip) return;
    s->clip = clip->Name();
    s->loop = loop;
    // A clip that does not loop is over at once, as a one-shot is.
    s->playing = loop;
    s->paused = false;
    Record({Kind::Play, source, clip->Name(), s->volume, loop});
}

void SilentAudioDevice::PlayOneShot(SourceId source, const ClipPtr& clip, float volumeScale) {
    auto* s = Find(source);
    if (!s || !clip) return;
    // The product is logged: a source at 0.5 with a scale of 0.5 gives 0.25.
    Record({Kind::PlayOneShot, source, clip->Name(), s->volume * volumeScale, false});
}

void SilentAudioDevice::Stop(SourceId source) {
    auto* s = Find(source);
    if (!s) return;
    s->playing = false;
    s->paused = false;
    Record({Kind::Stop, source, s->clip});
}

void SilentAudioDevice::Pause(SourceId source) {
    auto* s = Find(source);
    if (!s) return;
    // An idle voice is not marked paused, but the request is logged all the same.
    if (s->playing) s->paused = true;
    Record({Kind::Pause, source, s->clip});
}

void SilentAudioDevice::UnPause(SourceId source) {
    auto* s = Find(source);
    if (!s) return;
    s->paused = false;
    Record({Kind::UnPause, source, s->clip});
}

void SilentAudioDevice::SetVolume(SourceId source, float volume) {
    auto* s = Find(source);
    if (!s) return;
    s->volume = volume;
    Record({Kind::Volume, source, s->clip, volume});
}

bool SilentAudioDevice::IsPlaying(SourceId source) const {
    const auto* s = State(source);
    return s && s->playing && !s->paused;
}

// At 8192 events the oldest 4096 go before the new one is added, which leaves 4097.
void SilentAudioDevice::Record(Event event) {
    // Headless runs last for days: forget the older half rather than grow without end.
    if (_events.size() >= 2 * kKeptEvents) _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(kKeptEvents));
    _events.push_back(std::move(event));
}

// The file is not touched, so a clip whose file is missing still loads here and its name can be
// logged.
ClipPtr SilentAudioDevice::Decode(const std::filesystem::path&, const std::string& name) {
    return std::make_shared<AudioClip>(name);
}

void SilentAudioDevice::OnSuspended(bool suspended) {
    Record({suspended ? Kind::Suspend : Kind::Resume, kNoSource, {}});
}

}  // namespace engine::audio
