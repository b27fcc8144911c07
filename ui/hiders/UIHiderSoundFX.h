#pragma once

#include "core/audio/eSoundType.h"
#include "ui/hiders/AUIHiderFX.h"

namespace campfire {

class AudioService;

// Plays its sound whenever the hider shows (also when it was already showing).
class UIHiderSoundFX : public AUIHiderFX {
public:
    eSoundType _sound = eSoundType::UIDefaultTap;

    void Show() override;
    void Hide() override {}

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    AudioService* _audio = nullptr;
};

}  // namespace campfire
