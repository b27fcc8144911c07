/*
 * Plays clips through SDL_mixer, whose mixer channels are shared by numbered sources. A source has
 * at most one voice, which can loop and be paused, plus overlapping one-shots; both kinds of sound
 * go through Start, which picks a free channel and has Claim record the new owner. Finished sounds
 * aren't reported back, so a source may keep a channel number after its sound ends, until Claim
 * hands that channel on. Open has to succeed before clips decode or anything sounds; until then
 * sources can still be created and adjusted.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Log.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 32;

// Owns the decoded samples. Start passes on only the raw chunk, and SDL_mixer stops channels
// playing a chunk that is freed, so a clip must outlive its sound to be heard to the end.
class SdlClip final : public audio::AudioClip {
public:
    SdlClip(std::string name, Mix_Chunk* chunk) : AudioClip(std::move(name)), _chunk(chunk) {}
    // Safe after the mixer closed: SDL_mixer then only frees the samples.
    ~SdlClip() override { Mix_FreeChunk(_chunk); }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
};

// Null for a null clip or one of another AudioClip type; Start then plays nothing.
Mix_Chunk* ChunkOf(const audio::ClipPtr& clip) {
    const auto* c = dynamic_cast<const SdlClip*>(clip.get());
    return c ? c->Chunk() : nullptr;
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each failure undoes the steps before it, so _open is true only when the whole chain is up and
// the destructor has nothing to undo otherwise. A missing OGG decoder isn't fatal.
bool SdlAudio::Open() {
    if (_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("AUDIO :: no sound device (") + SDL_GetError() + "); the game goes on silent");
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::Warning(std::string("AUDIO :: no OGG decoder (") + Mix_GetError() + "); OGG clips stay silent");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning(std::string("AUDIO :: the sound device cannot be opened (") + Mix_GetError() + "); the game goes on silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sized by the count SDL_mixer returns, so each index is a channel number.
    _owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), kNoSource);
    _open = true;
    log::Info(std::string("AUDIO :: sound through ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return true;
}

// Needs the open device, because SDL_mixer converts the samples to its output format while
// loading.
audio::ClipPtr SdlAudio::Decode(const std::filesystem::path& file, const std::string& name) {
    if (!_open) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        log::Warning("AUDIO :: clip \"" + name + "\" cannot be decoded (" + Mix_GetError() + "); it stays silent");
        return nullptr;
    }
    return std::make_shared<SdlClip>(name, chunk);
}

audio::AudioDevice::SourceId SdlAudio::CreateSource() {
    const SourceId id = _next++;
    _sources.emplace(id, Source{});
    return id;
}

void SdlAudio::DestroySource(SourceId source) {
    const auto it = _sources.find(source);
    if (it == _sources.end()) return;
    Halt(it->second);
    for (auto& o : _owner)
        if (o == source) o = kNoSource;
    _sources.erase(it);
}

// Maps 0..1 to SDL_mixer's 0..128: 0.3 gives 38.4, rounded to 38. Values outside the range are
// clamped only here, so a source at 2 with a one-shot scale of 0.25 plays at 0.5, or 64.
void SdlAudio::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// Makes the previous owner forget the channel; otherwise its stale number would let it halt or
// change the volume of the new sound. The previous owner may be the same source, so callers store
// the channel only after Start returns.
void SdlAudio::Claim(int channel, SourceId source) {
    const auto index = static_cast<std::size_t>(channel);
    if (index >= _owner.size()) _owner.resize(index + 1, kNoSource);
    const SourceId previous = _owner[index];
    if (const auto it = _sources.find(previous); it != _sources.end()) {
        auto& s = it->second;
        if (s.voice == channel) s.voice = -1;
        std::erase_if(s.oneShots, [channel](const OneShot& o) { return o.channel == channel; });
    }
    _owner[index] = source;
}

int SdlAudio::Start(SourceId source, const audio::ClipPtr& clip, int loops, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!_open || !chunk) return -1;
    // The channel's volume is set before it starts, so nothing is heard at an old volume.
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
        SetChannelVolume(channel, volume);
        channel = Mix_PlayChannel(channel, chunk, loops);
    }
    if (channel < 0) {
        if (!_busyLogged) log::Warning("AUDIO :: every mixer channel is busy; a sound was dropped");
        _busyLogged = true;
        return -1;
    }
    if (Suspended()) Mix_Pause(channel);  // heard when the game is back
    Claim(channel, source);
    return channel;
}

void SdlAudio::Play(SourceId source, const audio::ClipPtr& clip, bool loop) {
    const auto it = _sources.find(source);
    if (it == _sources.end()) return;
    // The check matters: -1 would halt every channel. The old voice stops even if the new clip
    // can't start.
    if (it->second.voice >= 0) Mix_HaltChannel(it->second.voice);
    it->second.paused = false;
    const int channel = Start(source, clip, loop ? -1 : 0, it->second.volume);
    if (channel >= 0) _sources[source].voice = channel;
}

void SdlAudio::PlayOneShot(SourceId source, const audio::ClipPtr& clip, float volumeScale) {
    const auto it = _sources.find(source);
    if (it == _sources.end()) return;
    const int channel = Start(source, clip, 0, it->second.volume * volumeScale);
    if (channel < 0) return;
    auto& s = _sources[source];
    // Finished one-shots are dropped here so the list doesn't grow; paused ones still count as
    // playing.
    std::erase_if(s.oneShots, [](const OneShot& o) { return !Mix_Playing(o.channel); });
    s.oneShots.push_back({channel, volumeScale});
}

// Leaves voice set: IsPlaying asks the mixer, and Claim clears the number when the channel is
// reused.
void SdlAudio::Halt(Source& s) {
    s.paused = false;
    if (s.voice >= 0) Mix_HaltChannel(s.voice);
    for (const auto& o : s.oneShots) Mix_HaltChannel(o.channel);
    s.oneShots.clear();
}

void SdlAudio::Stop(SourceId source) {
    if (const auto it = _sources.find(source); it != _sources.end()) Halt(it->second);
}

// Holds only the voice; one-shots play on.
void SdlAudio::Pause(SourceId source) {
    const auto it = _sources.find(source);
    if (it == _sources.end() || it->second.voice < 0) return;
    it->second.paused = true;
    Mix_Pause(it->second.voice);
}

void SdlAudio::UnPause(SourceId source) {
    const auto it = _sources.find(source);
    if (it == _sources.end() || it->second.voice < 0) return;
    it->second.paused = false;
    // While suspended only the flag changes; OnSuspended(false) then resumes the channel.
    if (!Suspended()) Mix_Resume(it->second.voice);
}

void SdlAudio::OnSuspended(bool suspended) {
    if (!_open) return;
    if (suspended) {
        Mix_Pause(-1);
        return;
    }
    for (std::size_t channel = 0; channel < _owner.size(); ++channel) {
        const auto it = _sources.find(_owner[channel]);
        // A voice the game paused itself stays paused after the return; other channels resume.
        const bool heldByGame = it != _sources.end() && it->second.paused && it->second.voice == static_cast<int>(channel);
        if (!heldByGame) Mix_Resume(static_cast<int>(channel));
    }
}

void SdlAudio::SetVolume(SourceId source, float volume) {
    const auto it = _sources.find(source);
    if (it == _sources.end()) return;
    auto& s = it->second;
    s.volume = volume;
    if (s.voice >= 0) SetChannelVolume(s.voice, volume);
    for (const auto& o : s.oneShots) SetChannelVolume(o.channel, volume * o.scale);
}

bool SdlAudio::IsPlaying(SourceId source) const {
    const auto it = _sources.find(source);
    // Mix_Playing is also true for a paused channel, hence the separate check of the flag.
    if (it == _sources.end() || it->second.voice < 0) return false;
    // While the game is away the voice still counts as playing: it goes on when the game is back.
    return Mix_Playing(it->second.voice) && !it->second.paused;
}

}  // namespace engine::sdl
