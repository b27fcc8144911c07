/*
 * Shows the audio tests what a source was told to do, by picking that source's events out of the
 * silent device's list and counting those of one kind.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"

namespace campfire::test {

using AudioEvent = engine::audio::SilentAudioDevice::Event;
using AudioKind = engine::audio::SilentAudioDevice::Kind;

inline engine::audio::SilentAudioDevice& SilentDevice(engine::Runtime& rt) {
    // A cast to a reference throws std::bad_cast if the runtime runs another device, so no caller
    // has to check for null.
    return dynamic_cast<engine::audio::SilentAudioDevice&>(rt.Audio());
}

// What the silent device was asked to do with one source, in order.
inline std::vector<AudioEvent> EventsOf(engine::Runtime& rt, const engine::AudioSource* source) {
    std::vector<AudioEvent> out;
    // A null source gives an empty list, for which Count returns 0.
    if (!source) return out;
    for (const auto& e : SilentDevice(rt).Events())
        if (e.source == source->DeviceSource()) out.push_back(e);
    return out;
}

inline int Count(const std::vector<AudioEvent>& events, AudioKind kind) {
    int n = 0;
    for (const auto& e : events) n += e.kind == kind ? 1 : 0;
    return n;
}

}  // namespace campfire::test
