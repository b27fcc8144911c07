#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace campfire {

// A rewarded-video button shows an ad ticket instead of the video icon when one can be spent.
class UIButtonVisualsRV : public engine::Component {
public:
    engine::Image* _rvIcon = nullptr;
    engine::Image* _ticketIcon = nullptr;

    void SetAvailableTicket(bool available);
};

}  // namespace campfire
