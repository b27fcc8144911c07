/*
 * Stores a write made through Set and reports whether it was taken.
 */
#include "engine/bt/Blackboard.h"

#include "engine/log/Log.h"

namespace engine::bt {

bool Blackboard::Assign(std::string_view name, Value value) {
    auto it = _values.find(name);
    if (it == _values.end()) {
        _values.emplace(std::string(name), std::move(value));
        return true;
    }
    // The alternatives must match exactly: an int written to a float variable is refused, not
    // converted.
    if (it->second.index() != value.index()) {
        log::Warning("BT :: Variable '" + std::string(name) + "' keeps its type; a write of another type is ignored");
        return false;
    }
    it->second = std::move(value);
    return true;
}

}  // namespace engine::bt
