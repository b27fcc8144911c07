#pragma once

#include "ui/windows/eWindowQueueType.h"

namespace campfire {

// The record that opens a window: its exact class selects the window, its flags say how the
// window opens, closes and queues. Windows keep the object they were opened with; the manager
// writes into it (bulk closing, a force request turning into a queued one).
class AWindowRequest {
public:
    virtual ~AWindowRequest() = default;

    bool ShowWithAnimation = true;
    bool HideInstantly = false;
    eWindowQueueType QueueType = eWindowQueueType::Default;
    bool ShowWithShading = true;
    bool PlayOpenSound = true;
    bool PlayCloseSound = true;
    bool RefreshData = true;
    bool HasOwnShading = false;
};

}  // namespace campfire
