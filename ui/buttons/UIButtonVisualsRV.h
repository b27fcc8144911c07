#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace campfire {

class UIButtonComponent;

// A rewarded-video button shows an ad ticket instead of the video icon when one can be spent.
class UIButtonVisualsRV : public engine::Component {
public:
    // A video button a held ticket can stand in for: it takes taps with either, and shows the
    // ticket when one can be spent. Either may be missing.
    static void ShowVideoOrTicket(UIButtonComponent* button, UIButtonVisualsRV* visuals, bool videoReady, bool ticketUsable);

    engine::Image* _rvIcon = nullptr;
    engine::Image* _ticketIcon = nullptr;

    void SetAvailableTicket(bool available);
};

}  // namespace campfire
