/*
 * Reads one document's text on a pool thread while the caller polls. The worker writes `_text`,
 * and the accessors look at it only after the task reports done.
 */
#include "core/configs/ConfigFileRequest.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/platform/ThreadPool.h"

namespace campfire {

namespace {
const std::optional<std::string> kNoText;
}

// `assets` is captured by reference, so it must outlive the task.
std::shared_ptr<ConfigFileRequest> ConfigFileRequest::Start(const engine::Assets& assets,
                                                            engine::platform::ThreadPool& workers,
                                                            std::string resourcePath) {
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<ConfigFileRequest> request(new ConfigFileRequest(std::move(resourcePath)));
    // The task keeps the request alive, so dropping it early is safe.
    request->_task = workers.Submit([request, &assets] { request->_text = assets.ReadText(request->_resourcePath); });
    return request;
}

const std::optional<std::string>& ConfigFileRequest::Text() const { return IsDone() ? _text : kNoText; }

std::optional<std::string> ConfigFileRequest::TakeText() {
    if (!IsDone()) return std::nullopt;
    // A plain move would leave the optional engaged, and Found() would still be true.
    return std::exchange(_text, std::nullopt);
}

}  // namespace campfire
