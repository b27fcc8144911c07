#pragma once

#include <memory>

#include "engine/log/Log.h"
#include "ui/windows/AWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

// Tells the player about the time away.
class OfflineProgressPopupRequest : public AWindowRequest {
public:
    static constexpr const char* kWindowClass = "OfflineProgressPopup";

    // A game without the popup's template only logs it.
    static void Send(WindowsService& windows, eWindowQueueType queue) {
        auto request = std::make_shared<OfflineProgressPopupRequest>();
        request->QueueType = queue;
        engine::log::Info("Offline progress: popup requested");
        if (windows.HasTemplate(kWindowClass)) windows.RequestWindow(request);
    }
};

}  // namespace campfire
