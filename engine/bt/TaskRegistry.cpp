/*
 * Keeps each task type's factory and hook flags under its name; Add guards the names, and tree
 * loading looks them up again.
 */
#include "engine/bt/TaskRegistry.h"

#include "engine/bt/TreeAsset.h"
#include "engine/log/Log.h"

namespace engine::bt {

const TaskRegistry::Factory* TaskRegistry::Find(std::string_view name) const {
    auto it = _entries.find(std::string(name));
    // Points into the map, whose elements stay in place when later registrations rehash it.
    return it == _entries.end() ? nullptr : &it->second.factory;
}

TaskRegistry::Hooks TaskRegistry::HooksOf(std::string_view name) const {
    auto it = _entries.find(std::string(name));
    return it == _entries.end() ? Hooks{} : it->second.hooks;
}

bool TaskRegistry::IsComposite(std::string_view name) { return TreeAsset::KindOf(name) != TreeAsset::Kind::Task; }

bool TaskRegistry::Add(std::string name, Factory factory, Hooks hooks) {
    // A task under a composite's name could not be reached, as KindOf would pick the composite.
    if (name.empty() || IsComposite(name) || Has(name)) {
        log::Error("BT :: Task type '" + name + "' is registered already or names a composite; ignored");
        return false;
    }
    _entries.emplace(std::move(name), Entry{std::move(factory), hooks});
    return true;
}

}  // namespace engine::bt
