/*
 * Holds callbacks until Complete runs, then calls them in the order they were added.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (_done) {
        callback();
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    // Taken out first, so a handler can safely clear the list.
    auto handlers = std::move(_completed);
    _completed.clear();
    for (auto& h : handlers) h();
}

}  // namespace engine
