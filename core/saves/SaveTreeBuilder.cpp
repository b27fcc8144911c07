/*
 * Turns the parser's events into a tree, with a stack of levels that mirrors the open containers.
 * A key prepares the slot for the value after it, while an array makes one per entry. A dropped
 * container is still pushed, with a null pointer, so its closing event pops the right level and
 * everything inside it is dropped too.
 */
#include "core/saves/SaveTreeBuilder.h"

#include <utility>

namespace campfire {

SaveTreeBuilder::Json* SaveTreeBuilder::Slot() {
    if (_levels.empty()) return &_root;
    Level& level = _levels.back();
    if (!level.container) return nullptr;
    if (level.container->is_object()) return std::exchange(_member, nullptr);
    // Counts dropped entries as well: with a limit of 2, a third entry gets no slot but leaves the
    // count at 3, which Close reports as a cut.
    if (level.entries++ >= _maxEntries) return nullptr;
    level.container->push_back(nullptr);
    return &level.container->back();
}

bool SaveTreeBuilder::key(std::string& name) {
    Level& level = _levels.back();
    if (!level.container) return true;
    // A repeated key keeps its place and takes the later value, as the parser's own tree does.
    _member = &(*level.container)[name];
    _lastKey = name;  // a copy: the lexer reuses its buffer for the next token
    return true;
}

bool SaveTreeBuilder::Open(Json::value_t kind) {
    // Dropped levels count towards the depth too; returning false makes the parser stop.
    if (static_cast<int>(_levels.size()) >= _maxDepth) {
        _error = "the document is nested deeper than " + std::to_string(_maxDepth) + " levels";
        return false;
    }
    const bool inObject = !_levels.empty() && _levels.back().container && _levels.back().container->is_object();
    Json* slot = Slot();
    if (slot) *slot = Json(kind);
    _levels.push_back({slot, 0, kind == Json::value_t::array && inObject ? _lastKey : std::string()});
    return true;
}

bool SaveTreeBuilder::Close() {
    const Level& level = _levels.back();
    if (level.container && level.container->is_array() && level.entries > _maxEntries)
        _cuts.push_back({level.member, level.entries});
    _levels.pop_back();
    return true;
}

bool SaveTreeBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    _error = error.what();
    return false;
}

}  // namespace campfire
