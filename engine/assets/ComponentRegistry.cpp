#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const ComponentFields& fields) const {
    auto it = _entries.find(std::string(name));
    if (it == _entries.end()) return nullptr;
    auto component = it->second.create();
    if (it->second.read) it->second.read(*component, fields);
    return component;
}

}  // namespace engine
