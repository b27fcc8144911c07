/*
 * Makes components by type name and runs the checks registered for a type's fields. Entries and
 * checks sit in separate maps, so a check may be added before its type or without it.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const ComponentFields& fields) const {
    auto it = _entries.find(std::string(name));
    if (it == _entries.end()) return nullptr;
    auto component = it->second.create();
    // The reader runs after the constructor, so absent keys keep their defaults. Fixups it records
    // point into this heap object, whose address stays the same as ownership moves on.
    if (it->second.read) it->second.read(*component, fields);
    return component;
}

// An empty function is dropped here, since calling it in CheckFields would throw.
void ComponentRegistry::AddTemplateCheck(std::string name, TemplateCheck check) {
    if (check) _checks[std::move(name)].push_back(std::move(check));
}

std::string ComponentRegistry::CheckFields(std::string_view name, const nlohmann::json& fields) const {
    auto it = _checks.find(std::string(name));
    if (it == _checks.end()) return {};
    // Checks run in the order they were added, and the first objection ends the search.
    for (const auto& check : it->second)
        if (std::string why = check(fields); !why.empty()) return why;
    return {};
}

}  // namespace engine
