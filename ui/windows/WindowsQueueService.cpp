/*
 * Decides, layer by layer, what becomes of a request that meets open windows, and keeps the
 * waiting ones in first-in, first-out order. WindowsService calls Decide first and, for a request
 * that must wait, CheckByQueueType and then CheckForceQueueTypeAction. When a window has closed,
 * it takes the next request from here.
 */
#include "ui/windows/WindowsQueueService.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

WindowsQueueService::Decision WindowsQueueService::Decide(const AWindowRequest& request, eWindowType layer) const {
    if (!_windows.HasOpenWindowsByType(layer)) return Decision::Open;
    switch (request.QueueType) {
        case eWindowQueueType::Default:
            // Popups may stack, so a default one opens over others.
            return layer == eWindowType::Popup ? Decision::Open : Decision::Drop;
        case eWindowQueueType::Queued:
        case eWindowQueueType::Force:
            return Decision::Wait;
        case eWindowQueueType::Above:
            return Decision::Open;
    }
    engine::log::Warning("WINDOWS :: unknown queue type " + std::to_string(static_cast<int>(request.QueueType)) +
                         "; the request is dropped");
    return Decision::Drop;
}

bool WindowsQueueService::CheckByQueueType(const std::shared_ptr<AWindowRequest>& request, eWindowType layer) {
    const Decision d = Decide(*request, layer);
    // A Force request gets Wait too, but is left to CheckForceQueueTypeAction, which empties the
    // queue first.
    if (d == Decision::Wait && request->QueueType == eWindowQueueType::Queued) AddWindowToQueue(request, layer);
    return d == Decision::Open;
}

void WindowsQueueService::AddWindowToQueue(const std::shared_ptr<AWindowRequest>& request, eWindowType layer) {
    auto& queue = _windowsQueues[layer];
    // Compares pointers: two separate requests for the same window can both wait.
    if (std::find(queue.begin(), queue.end(), request) != queue.end()) {
        engine::log::Warning("Window queue already contains opening window!");
        return;
    }
    queue.push_back(request);
}

void WindowsQueueService::CheckForceQueueTypeAction(const std::shared_ptr<AWindowRequest>& request, eWindowType layer) {
    if (request->QueueType != eWindowQueueType::Force) return;
    auto& queue = _windowsQueues[layer];
    queue.clear();
    queue.push_back(request);
    // Must come before the closing: a layer without a canvas finishes its close at once and
    // requests the next window from this queue. If other windows of the layer are still open then,
    // the request waits again as a queued one instead of forcing a second round.
    request->QueueType = eWindowQueueType::Queued;
    _windows.CloseActiveWindowsByType(layer, false, false);
}

std::shared_ptr<AWindowRequest> WindowsQueueService::GetNextWindowFromQueue(eWindowType layer) {
    auto it = _windowsQueues.find(layer);
    if (it == _windowsQueues.end() || it->second.empty()) return nullptr;
    auto next = it->second.front();
    it->second.pop_front();
    return next;
}

std::size_t WindowsQueueService::QueuedCount(eWindowType layer) const {
    auto it = _windowsQueues.find(layer);
    return it == _windowsQueues.end() ? 0 : it->second.size();
}

}  // namespace campfire
