/*
 * Holds what audio devices share: a serial number, the suspended state and a cache of clips by
 * folder and name. LoadClip vets the name and the file, then leaves decoding to the device's
 * Decode.
 */
#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <system_error>

#include "engine/log/Log.h"

namespace engine::audio {

namespace {
// Atomic so that devices made on different threads still get different numbers.
std::atomic<std::uint64_t> g_nextSerial{1};
}

AudioDevice::AudioDevice() : _serial(g_nextSerial++) {}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended == _suspended) return;
    // Stored before the hook runs, so OnSuspended sees the new state.
    _suspended = suspended;
    log::Info(suspended ? "AUDIO :: held while the game is in the background" : "AUDIO :: playing again");
    OnSuspended(suspended);
}

ClipPtr AudioDevice::LoadClip(const std::filesystem::path& folder, const std::string& name) {
    if (name.empty()) return nullptr;
    auto found = _clips.find(folder.native());
    if (found == _clips.end()) found = _clips.emplace(folder.native(), Named{}).first;
    auto& named = found->second;
    // A cached null counts as an answer too.
    if (const auto it = named.find(name); it != named.end()) return it->second;
    const std::string key = (folder / name).generic_string();

    ClipPtr clip;
    const std::filesystem::path relative(name);
    bool inside = !relative.is_absolute();
    // Compares whole path parts, so "../a.ogg" and "x/../a.ogg" are refused while "a..b.ogg"
    // passes.
    for (const auto& part : relative)
        if (part == "..") inside = false;
    std::error_code ec;
    if (!inside) {
        log::Warning("AUDIO :: clip \"" + name + "\" is not a name inside the sounds folder; it stays silent");
    } else if (!std::filesystem::is_regular_file(folder / relative, ec)) {
        log::Warning("AUDIO :: clip \"" + key + "\" is missing; it stays silent");
    } else {
        clip = Decode(folder / relative, name);
    }
    // Failures are stored as well, so a missing clip is logged once and its file is not looked for
    // again.
    named.emplace(name, clip);
    return clip;
}

}  // namespace engine::audio
