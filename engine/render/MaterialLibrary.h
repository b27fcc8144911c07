#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Material.h"

namespace engine::render {

// The materials by name. Built-in "default" (lit, white) is always there; documents add or
// replace the rest:
//   [ { "name": "foliage", "shader": "lit", "queue": 2000, "color": "#FFFFFF",
//       "blend": "opaque|alpha|additive", "cull": "back|front|off", "depthWrite": true,
//       "depthTest": true, "properties": { "_Glow": [1, 0.6, 0.2, 1] } } ]
// Materials stay at the same address for the library's life, so renderers may keep pointers.
class MaterialLibrary {
public:
    MaterialLibrary();

    // Adds or replaces (in place) a material.
    Material& Add(Material material);
    const Material* Find(std::string_view name) const;
    // The named material, or "default" with one warning per missing name.
    const Material& Get(std::string_view name);

    // Reads a document as above; broken entries are logged and skipped. Returns how many were read.
    int LoadDocument(std::string_view jsonText, std::string_view sourceName);

private:
    std::unordered_map<std::string, std::unique_ptr<Material>> _materials;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace engine::render
