#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAsset.h"

namespace engine {
class Assets;
}

namespace engine::bt {

// Reads and checks tree documents against the registered tasks. A document with an unknown
// node type, a missing or wrong-typed field or a malformed shape is refused: one log line names
// the tree, the node and the fault, and no tree is returned.
//
// Document: { "name", "restartWhenComplete", "variables": [{ "name", "type", "value" }],
//             "root": { "type", "abort", "children": [...], <authored fields> } }
class TreeLibrary {
public:
    TreeLibrary(const Assets& assets, const TaskRegistry& registry) : _assets(&assets), _registry(registry) {}
    explicit TreeLibrary(const TaskRegistry& registry) : _registry(registry) {}

    // "BehaviourTrees/<name>.json", parsed once; a refused or missing document is remembered too.
    std::shared_ptr<const TreeAsset> Load(std::string_view name);

    // A document's text; `name` is used in log lines when the document names none.
    std::shared_ptr<const TreeAsset> Parse(std::string_view text, std::string_view name) const;

private:
    const Assets* _assets = nullptr;
    const TaskRegistry& _registry;
    std::unordered_map<std::string, std::shared_ptr<const TreeAsset>> _cache;
};

}  // namespace engine::bt
