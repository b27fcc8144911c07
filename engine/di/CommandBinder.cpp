#include "engine/di/CommandBinder.h"

#include <algorithm>

namespace engine::di {

CommandBinder::~CommandBinder() {
    for (const auto& r : _records) r.signal->RemoveListener(r.listener);
}

void CommandBinder::Unbind(SignalBase& signal) {
    for (const auto& r : _records)
        if (r.signal == &signal) signal.RemoveListener(r.listener);
    std::erase_if(_records, [&](const Record& r) { return r.signal == &signal; });
}

void CommandBinder::Forget(ListenerId id) {
    std::erase_if(_records, [id](const Record& r) { return r.listener == id; });
}

}  // namespace engine::di
