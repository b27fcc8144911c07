#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine::render {

// Shapes a game adds to the ones MeshBuilders knows, by the name templates give them.
class MeshBuilderTable {
public:
    using Builder = std::function<std::shared_ptr<Mesh>(const MeshParams& params)>;

    // A second builder of one name replaces the first; a game name hides an engine shape.
    void Add(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }
    bool Knows(std::string_view name) const { return _builders.find(name) != _builders.end(); }
    // The table's shape of that name, else MeshBuilders'; nullptr when neither knows it.
    std::shared_ptr<Mesh> Build(std::string_view name, const MeshParams& params) const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace engine::render
