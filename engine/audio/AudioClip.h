#pragma once

#include <memory>
#include <string>

namespace engine::audio {

// A sound the device has loaded. Devices derive their own (decoded samples, a mixer chunk);
// callers only hold it and hand it back to the device.
class AudioClip {
public:
    explicit AudioClip(std::string name) : _name(std::move(name)) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip's name under the "Sounds" folder ("UiTap.ogg").
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
