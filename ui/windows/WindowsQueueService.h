#pragma once

#include <deque>
#include <map>
#include <memory>

#include "ui/windows/AWindowRequest.h"
#include "ui/windows/eWindowType.h"

namespace campfire {

class WindowsService;

// Per layer: whether a request opens now, waits, is dropped, or first closes the layer.
class WindowsQueueService {
public:
    enum class Decision { Open, Wait, Drop };

    explicit WindowsQueueService(WindowsService& windows) : _windows(windows) {}

    // Open: show it now. Wait: parked by the rules (queued, or a force request). Drop: nothing
    // happens (a default request on a busy layer other than the popups'). Changes nothing.
    Decision Decide(const AWindowRequest& request, eWindowType layer) const;
    // True: open now. A queued request that must wait is appended to the layer's queue.
    bool CheckByQueueType(const std::shared_ptr<AWindowRequest>& request, eWindowType layer);
    void AddWindowToQueue(const std::shared_ptr<AWindowRequest>& request, eWindowType layer);
    // A force request on a busy layer: drops the layer's waiting requests, waits first itself (as
    // a queued one from now on) and closes every window of the layer.
    void CheckForceQueueTypeAction(const std::shared_ptr<AWindowRequest>& request, eWindowType layer);
    void CheckQueueContainsType(eWindowType layer) { _windowsQueues[layer]; }
    // The oldest waiting request of the layer; null when none waits.
    std::shared_ptr<AWindowRequest> GetNextWindowFromQueue(eWindowType layer);
    std::size_t QueuedCount(eWindowType layer) const;

private:
    WindowsService& _windows;
    std::map<eWindowType, std::deque<std::shared_ptr<AWindowRequest>>> _windowsQueues;
};

}  // namespace campfire
