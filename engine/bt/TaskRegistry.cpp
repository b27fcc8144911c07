#include "engine/bt/TaskRegistry.h"

#include "engine/bt/TreeAsset.h"
#include "engine/log/Log.h"

namespace engine::bt {

const TaskRegistry::Factory* TaskRegistry::Find(std::string_view name) const {
    auto it = _factories.find(std::string(name));
    return it == _factories.end() ? nullptr : &it->second;
}

TaskRegistry::Hooks TaskRegistry::HooksOf(std::string_view name) const {
    auto it = _hooks.find(std::string(name));
    return it == _hooks.end() ? Hooks{} : it->second;
}

bool TaskRegistry::IsComposite(std::string_view name) { return TreeAsset::KindOf(name) != TreeAsset::Kind::Task; }

bool TaskRegistry::Add(std::string name, Factory factory, Hooks hooks) {
    if (name.empty() || IsComposite(name) || Has(name)) {
        log::Error("BT :: Task type '" + name + "' is registered already or names a composite; ignored");
        return false;
    }
    _hooks.emplace(name, hooks);
    _factories.emplace(std::move(name), std::move(factory));
    return true;
}

}  // namespace engine::bt
