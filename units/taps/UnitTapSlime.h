#pragma once

#include "engine/di/View.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class AudioService;
class Unit;

// A tap on a slime: 1 damage and its feedback. Picked before every other clickable.
class UnitTapSlime : public engine::di::View, public IClickableObject {
public:
    static constexpr int kPriority = 15;
    int Priority() const override { return kPriority; }
    void Clicked() override;

    // Squashes of the body still to play (the body's animation consumes them).
    int PendingSquashes() const { return _pendingSquashes; }

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    AudioService* _audio = nullptr;
    int _pendingSquashes = 0;
};

}  // namespace campfire
