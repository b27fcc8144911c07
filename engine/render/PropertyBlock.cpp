#include "engine/render/PropertyBlock.h"

#include <algorithm>

namespace engine::render {

void PropertyBlock::SetVector(std::string_view name, const glm::vec4& value) {
    for (auto& [key, v] : _values)
        if (key == name) {
            v = value;
            return;
        }
    _values.emplace_back(std::string(name), value);
}

bool PropertyBlock::Remove(std::string_view name) {
    auto it = std::find_if(_values.begin(), _values.end(), [&](const auto& e) { return e.first == name; });
    if (it == _values.end()) return false;
    _values.erase(it);
    return true;
}

const glm::vec4* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [key, v] : _values)
        if (key == name) return &v;
    return nullptr;
}

}  // namespace engine::render
