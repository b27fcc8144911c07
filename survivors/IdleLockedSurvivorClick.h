#pragma once

#include "engine/di/View.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class AudioService;

// A tap on a castaway still tied up: the help sound and the locked-survivor alert.
class IdleLockedSurvivorClick : public engine::di::View, public IClickableObject {
public:
    void Clicked() override;
    int Taps() const { return _taps; }

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    AudioService* _audio = nullptr;
    int _taps = 0;
};

}  // namespace campfire
