/*
 * Holds materials by name and fills itself from JSON documents. The constructor adds "default",
 * which Get returns for unknown names, so callers of Get need no null check while Find may return
 * null. LoadDocument turns each usable entry into a Material and passes it to Add; a bad field
 * costs only that field, and a nameless entry only itself.
 */
#include "engine/render/MaterialLibrary.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"
#include "engine/render/JsonColor.h"

namespace engine::render {

MaterialLibrary::MaterialLibrary() {
    Material fallback;
    fallback.name = "default";
    Add(std::move(fallback));
}

// Replacing assigns into the existing object, so pointers handed out earlier stay valid and see
// the new values.
Material& MaterialLibrary::Add(Material material) {
    auto& slot = _materials[material.name];
    if (slot) {
        *slot = std::move(material);
    } else {
        slot = std::make_unique<Material>(std::move(material));
    }
    return *slot;
}

const Material* MaterialLibrary::Find(std::string_view name) const {
    auto it = _materials.find(std::string(name));
    return it == _materials.end() ? nullptr : it->second.get();
}

const Material& MaterialLibrary::Get(std::string_view name) {
    if (const Material* m = Find(name)) return *m;
    // insert reports true only for a new name, so a missing material asked for every frame is
    // logged once.
    if (_reported.insert(std::string(name)).second)
        log::Warning("RENDER :: no material \"" + std::string(name) + "\"; drawn with the default one");
    return *Find("default");
}

int MaterialLibrary::LoadDocument(std::string_view jsonText, std::string_view sourceName) {
    const std::string source(sourceName);
    nlohmann::json doc;
    std::string error;
    // A document that fails here changes nothing in the library.
    if (!BoundedJsonParser::Parse(jsonText, doc, error) || !doc.is_array()) {
        log::Error("RENDER :: material document " + source + " is not a JSON array; skipped");
        return 0;
    }
    int read = 0;
    for (const auto& entry : doc) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            log::Warning("RENDER :: a material of " + source + " has no name; skipped");
            continue;
        }
        Material m;
        m.name = entry["name"].get<std::string>();
        // Both helpers treat a value of the wrong type like a missing one and return the default
        // without a warning.
        auto text = [&](const char* key, std::string fallback) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
        };
        auto flag = [&](const char* key, bool fallback) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_boolean() ? it->get<bool>() : fallback;
        };
        m.shader = text("shader", m.shader);
        if (auto it = entry.find("queue"); it != entry.end() && it->is_number_integer()) m.renderQueue = it->get<int>();
        // ReadJsonColor leaves the colour untouched on failure, so the material stays white.
        if (auto it = entry.find("color"); it != entry.end() && !ReadJsonColor(*it, m.color))
            log::Warning("RENDER :: material " + m.name + " of " + source + " has an unreadable colour");
        const std::string blend = text("blend", "opaque");
        m.blend = blend == "alpha" ? BlendMode::Alpha : blend == "additive" ? BlendMode::Additive : BlendMode::Opaque;
        if (blend != "opaque" && blend != "alpha" && blend != "additive")
            log::Warning("RENDER :: material " + m.name + ": unknown blend \"" + blend + "\"; opaque");
        const std::string cull = text("cull", "back");
        m.cull = cull == "off" ? CullMode::Off : cull == "front" ? CullMode::Front : CullMode::Back;
        // Blended materials draw over what is behind them and write no depth unless told to.
        m.depthWrite = flag("depthWrite", m.blend == BlendMode::Opaque);
        m.depthTest = flag("depthTest", true);
        // Transparent() looks only at the queue, so a blended material without one is moved from
        // 2000 to 3000 to be sorted back to front.
        if (m.blend != BlendMode::Opaque && !entry.contains("queue")) m.renderQueue = kQueueTransparent;
        if (auto it = entry.find("properties"); it != entry.end() && it->is_object()) {
            for (const auto& [key, value] : it->items()) {
                // A number becomes a float, and a hex string or an array of three or four numbers
                // a colour; an array of two is reported and left out.
                if (value.is_number()) {
                    m.properties.SetFloat(key, value.get<float>());
                } else if (Color c; ReadJsonColor(value, c)) {
                    m.properties.SetColor(key, c);
                } else {
                    log::Warning("RENDER :: material " + m.name + ": property " + key + " is unreadable");
                }
            }
        }
        if (auto it = entry.find("keywords"); it != entry.end() && it->is_array()) {
            for (const auto& k : *it) {
                // EnableKeyword ignores repeats, so a keyword listed twice is stored once.
                if (k.is_string())
                    m.EnableKeyword(k.get<std::string>());
                else
                    log::Warning("RENDER :: material " + m.name + ": a keyword is not a text");
            }
        }
        // A later entry with the same name replaces the earlier one, yet both count in the
        // returned number.
        Add(std::move(m));
        ++read;
    }
    return read;
}

}  // namespace engine::render
