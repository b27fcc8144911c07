#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/TaskHandle.h"

namespace engine {
class Assets;
namespace platform {
class ThreadPool;
}
}  // namespace engine

namespace campfire {

// The asynchronous read of one configuration document's text, done on a worker thread. Poll
// IsDone() from the main thread; the text may be read only once it is done.
class ConfigFileRequest {
public:
    // Starts reading `resourcePath` ("Json/Resources.json") on one of `workers`.
    static std::shared_ptr<ConfigFileRequest> Start(const engine::Assets& assets, engine::platform::ThreadPool& workers,
                                                    std::string resourcePath);

    const std::string& ResourcePath() const { return _resourcePath; }
    bool IsDone() const { return _task.IsDone(); }
    // Blocks until IsDone() (tools and benchmarks; the game polls instead).
    void Wait() const { _task.Wait(); }

    // Once done: whether the resource exists, and its text.
    bool Found() const { return IsDone() && _text.has_value(); }
    const std::optional<std::string>& Text() const;
    // Moves the text out (empty afterwards).
    std::optional<std::string> TakeText();

private:
    explicit ConfigFileRequest(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}

    std::string _resourcePath;
    engine::platform::TaskHandle _task;
    // Written by the worker before the task reports done.
    std::optional<std::string> _text;
};

}  // namespace campfire
