#include "engine/bt/TaskRegistry.h"

#include "engine/bt/TreeAsset.h"
#include "engine/log/Log.h"

namespace engine::bt {

const TaskRegistry::Factory* TaskRegistry::Find(std::string_view name) const {
    auto it = _factories.find(std::string(name));
    return it == _factories.end() ? nullptr : &it->second;
}

bool TaskRegistry::IsComposite(std::string_view name) { return TreeAsset::KindOf(name) != TreeAsset::Kind::Task; }

bool TaskRegistry::Add(std::string name, Factory factory) {
    if (name.empty() || IsComposite(name) || Has(name)) {
        log::Error("BT :: Task type '" + name + "' is registered already or names a composite; ignored");
        return false;
    }
    _factories.emplace(std::move(name), std::move(factory));
    return true;
}

}  // namespace engine::bt
