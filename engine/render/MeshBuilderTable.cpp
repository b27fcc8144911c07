/*
 * Looks a shape up among the added builders first; an empty builder yields nullptr, with no
 * fallback to MeshBuilders.
 */
#include "engine/render/MeshBuilderTable.h"

#include "engine/render/MeshBuilders.h"

namespace engine::render {

std::shared_ptr<Mesh> MeshBuilderTable::Build(std::string_view name, const MeshParams& params) const {
    if (auto it = _builders.find(name); it != _builders.end()) return it->second ? it->second(params) : nullptr;
    return MeshBuilders::Build(name, params);
}

}  // namespace engine::render
