#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// A placeholder in a section of the assign panel that a card sits in or moves to.
class SurvivorAssignCardSlot : public engine::Component {
public:
    bool IsBusy() const { return _isBusy; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    void SetBusy(bool state) { _isBusy = state; }

private:
    bool _isBusy = false;
    int _index = 0;
};

}  // namespace campfire
