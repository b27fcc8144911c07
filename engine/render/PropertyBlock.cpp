/*
 * Keeps named vec4 values in a list searched from the front, with one entry per name. The handle
 * overloads resolve the id to its name through Named and then call the name versions, so both
 * forms reach the same entries.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ShaderPropertyIds.h"

namespace engine::render {

void PropertyBlock::SetVector(std::string_view name, const glm::vec4& value) {
    for (auto& [key, v] : _values)
        if (key == name) {
            // Overwriting in place keeps the entry's position, which matters because operator==
            // compares order too.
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

// The pointer leads into the vector, so setting a new name, Remove or Clear can invalidate it.
const glm::vec4* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [key, v] : _values)
        if (key == name) return &v;
    return nullptr;
}

namespace {

const std::string* Named(int id) {
    const std::string* name = ShaderPropertyIds::NameOf(id);
    if (!name) log::Warning("RENDER :: shader property handle " + std::to_string(id) + " was never handed out; ignored");
    return name;
}

}  // namespace

void PropertyBlock::SetVector(int id, const glm::vec4& value) {
    if (const std::string* name = Named(id)) SetVector(*name, value);
}

bool PropertyBlock::Remove(int id) {
    const std::string* name = Named(id);
    return name && Remove(*name);
}

const glm::vec4* PropertyBlock::Find(int id) const {
    const std::string* name = Named(id);
    return name ? Find(*name) : nullptr;
}

}  // namespace engine::render
