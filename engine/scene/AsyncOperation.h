#pragma once

#include <functional>
#include <vector>

namespace engine {

// A scene load or unload in progress. Completion callbacks run once, on the main thread,
// in the frame the operation finishes.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.f : 0.f; }

    // Runs at once when the operation has already finished.
    void OnCompleted(std::function<void()> callback);
    void ClearCompletedHandlers() { _completed.clear(); }

    void Complete();

private:
    bool _done = false;
    std::vector<std::function<void()>> _completed;
};

}  // namespace engine
