/*
 * Teaches the component registry to build the 3D components and camera features from template
 * JSON. Register puts the feature readers in a table kept by the registry, then gives each
 * component a reader that copies its fields; the Camera3D reader goes back to that table for every
 * feature it lists. Much unreadable input is logged and skipped or replaced by a fallback, so one
 * bad value does not stop the rest of the component from being read.
 */
#include "engine/render/WorldComponents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera3D.h"
#include "engine/render/CloneScreenFeature.h"
#include "engine/render/FakeDepthFeature.h"
#include "engine/render/MaterialOverrideFeature.h"
#include "engine/render/MeshHighlightFeature.h"
#include "engine/render/ObjectHighlighterFeature.h"
#include "engine/render/JsonColor.h"
#include "engine/render/Light3D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFeatureTable.h"

namespace engine::render {
namespace {

// "params": numbers, colours ("#..." or [r, g, b(, a)] under names a builder reads as
// colours) and number lists.
MeshParams ReadParams(const nlohmann::json& raw, const std::string& where) {
    // Each value is sorted by its JSON type into numbers, colours or lists, so a builder must look
    // a key up in the map its type leads to. A missing "params" gives an empty result without a
    // log line, while one that is not an object is reported.
    MeshParams params;
    auto it = raw.find("params");
    if (it == raw.end()) return params;
    if (!it->is_object()) {
        log::Warning("TEMPLATE :: " + where + ".params is not an object; ignored");
        return params;
    }
    for (const auto& [key, value] : it->items()) {
        if (value.is_number()) {
            params.numbers[key] = value.get<float>();
        } else if (value.is_string()) {
            Color c;
            if (ReadJsonColor(value, c)) {
                params.colors[key] = c;
            } else {
                log::Warning("TEMPLATE :: " + where + ".params." + key + " is not a colour; ignored");
            }
        } else if (value.is_array()) {
            // An array of numbers could be a colour or a list, so the key decides: "top" is tried
            // as a colour first and becomes a list only if that fails, while other names go
            // straight to lists. A new colour parameter written as an array has to be added here.
            const bool colorName = key == "color" || key == "top" || key == "sand" || key == "seabed";
            Color c;
            if (colorName && ReadJsonColor(value, c)) {
                params.colors[key] = c;
                continue;
            }
            std::vector<float> list;
            // Elements that are neither a number nor a pair of numbers are dropped silently: [1,
            // "a", [2, 3]] gives 1, 2, 3. The list is stored even when it ends up empty.
            for (const auto& e : value) {
                if (e.is_number()) {
                    list.push_back(e.get<float>());
                } else if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number()) {
                    list.push_back(e[0].get<float>());  // [[x, z], ...] reads as x, z, x, z ...
                    list.push_back(e[1].get<float>());
                }
            }
            params.lists[key] = std::move(list);
        } else {
            log::Warning("TEMPLATE :: " + where + ".params." + key + " is unreadable; ignored");
        }
    }
    return params;
}

// The engine's own camera features, by their fields' names.
void AddEngineFeatures(RenderFeatureTable& table) {
    using Table = RenderFeatureTable;
    table.Add("CloneScreenFeature", [](const ComponentFields& f) {
        auto feature = std::make_shared<CloneScreenFeature>();
        Table::ReadEvent(f, feature->_renderPassEvent);
        Table::ReadMask(f, "_layerMask", feature->_layerMask);
        f.Read("_texWidth", feature->_texWidth);
        f.Read("_texHeight", feature->_texHeight);
        return feature;
    });
    // Shared by the two features that swap materials: the caller makes the concrete feature, this
    // fills the fields of their common base and hands it on as a plain RenderFeature.
    auto replacement = [](std::shared_ptr<ReplacementMaterialFeature> feature, const ComponentFields& f) {
        Table::ReadMask(f, "_layerMask", feature->_layerMask);
        f.Read("_overrideOpaque", feature->_overrideOpaque);
        f.Read("_overrideTransparent", feature->_overrideTransparent);
        return std::shared_ptr<RenderFeature>(std::move(feature));
    };
    // The helper is captured by copy because the reader runs when a camera is read, after this
    // function and its locals are gone.
    table.Add("MaterialOverrideFeature",
              [replacement](const ComponentFields& f) { return replacement(std::make_shared<MaterialOverrideFeature>(), f); });
    table.Add("MeshHighlightFeature",
              [replacement](const ComponentFields& f) { return replacement(std::make_shared<MeshHighlightFeature>(), f); });
    table.Add("ObjectHighlighterFeature", [](const ComponentFields& f) {
        auto feature = std::make_shared<ObjectHighlighterFeature>();
        Table::ReadMask(f, "_layerMask", feature->_layerMask);
        return feature;
    });
    table.Add("FakeDepthFeature", [](const ComponentFields& f) {
        auto feature = std::make_shared<FakeDepthFeature>();
        Table::ReadEvent(f, feature->_renderPassEvent);
        Table::ReadMask(f, "_objectsMask", feature->_objectsMask);
        f.Read("_objectsUnitMaterial", feature->_objectsUnitMaterial);
        f.Read("_textureScaleDown", feature->_textureScaleDown);
        f.Read("_depthMod", feature->_depthMod);
        f.Read("_depthOffsetSlice", feature->_depthOffsetSlice);
        return feature;
    });
}

}  // namespace

// Camera3D looks features up when a camera is read, not here, so a game may add its own to the
// table after this call.
void WorldComponents::Register(ComponentRegistry& r) {
    RenderFeatureTable& features = r.Extension<RenderFeatureTable>();
    AddEngineFeatures(features);
    r.Register<MeshFilter>("MeshFilter", [](MeshFilter& m, const ComponentFields& f) {
        f.Read("mesh", m.meshName);
        m.meshParams = ReadParams(f.Raw(), "MeshFilter");
    });
    r.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const ComponentFields& f) {
        f.Read("mesh", m.meshName);
        f.Read("material", m.materialName);
        f.Read("materials", m.materialNames);
        // The list wins over the single name: "material": "a" with "materials": ["b", "c"] leaves
        // materialName at "b".
        if (!m.materialNames.empty()) m.materialName = m.materialNames.front();
        f.Read("static", m.isStatic);
        m.meshParams = ReadParams(f.Raw(), "MeshRenderer");
        // Set only when the template gives a colour. A renderer's property is found before its
        // material's in DrawValue, so an unconditional white would hide the material's own
        // "_Color".
        if (f.Has("color")) {
            Color c = Color::White();
            f.Read("color", c);
            m.Properties().SetColor("_Color", c);
        }
        // A number becomes a float property and any other value is tried as a colour. A
        // "properties" entry that is not an object is passed over without a log line.
        if (auto it = f.Raw().find("properties"); it != f.Raw().end() && it->is_object()) {
            for (const auto& [key, value] : it->items()) {
                Color c;
                if (value.is_number()) {
                    m.Properties().SetFloat(key, value.get<float>());
                } else if (ReadJsonColor(value, c)) {
                    m.Properties().SetColor(key, c);
                } else {
                    log::Warning("TEMPLATE :: MeshRenderer.properties." + key + " is unreadable; ignored");
                }
            }
        }
    });
    // The reader keeps a pointer to the registry's table, so the table must stay in place for as
    // long as cameras are read.
    r.Register<Camera3D>("Camera3D", [featureTable = &features](Camera3D& c, const ComponentFields& f) {
        f.Read("orthographic", c.orthographic);
        f.Read("fieldOfView", c.fieldOfView);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("near", c.nearClip);
        f.Read("far", c.farClip);
        f.Read("depth", c.depth);
        if (f.Has("cullingMask")) {
            // Read through 64 bits so that both 4294967295 and -1 can be given for all layers; the
            // cast back keeps the low 32 bits, and both come out the same.
            std::int64_t mask = static_cast<std::int64_t>(c.cullingMask);
            f.Read("cullingMask", mask);
            c.cullingMask = static_cast<unsigned>(mask);
        }
        f.Read("clear", c.clear);
        f.Read("background", c.background);
        std::vector<float> viewport;
        f.Read("viewport", viewport);
        // Any length but four leaves the camera's own viewport untouched.
        if (viewport.size() == 4) c.viewport = {viewport[0], viewport[1], viewport[2], viewport[3]};
        f.Read("main", c.main);
        f.Read("targetTexture", c.targetTexture);
        std::vector<float> targetSize;
        f.Read("targetSize", targetSize);
        // Fractions are cut off, so 256.9 becomes 256. The range is not checked here;
        // WorldRenderer clamps each side to 1..4096 for cameras that draw into a texture.
        if (targetSize.size() == 2) c.targetSize = {static_cast<int>(targetSize[0]), static_cast<int>(targetSize[1])};
        const RenderFeatureTable& table = *featureTable;
        if (auto features = f.Raw().find("features"); features != f.Raw().end()) {
            if (!features->is_array()) log::Warning("TEMPLATE :: Camera3D.features is not a list; ignored");
            else
                for (const auto& entry : *features) {
                    // Entries that are not objects are skipped silently. One without a string
                    // "type" is looked up under an empty name, and a null result adds nothing to
                    // the camera.
                    if (!entry.is_object()) continue;
                    std::string type;
                    if (auto t = entry.find("type"); t != entry.end() && t->is_string()) type = t->get<std::string>();
                    std::vector<ComponentFields::Fixup> unused;
                    if (auto feature = table.Read(type, ComponentFields(entry, "Camera3D feature " + type, unused)))
                        c.features.push_back(std::move(feature));
                }
        }
        // "passes": [ { "name", "event": "beforeCamera|afterOpaque|afterTransparent", "target", "targetSize": [w, h],
        //   "clear", "clearColor", "layerMask", "queueMin", "queueMax", "material", "blitSource" } ]
        auto passes = f.Raw().find("passes");
        // This return and the next leave the whole reader, so a camera field read below them would
        // be lost for cameras without passes.
        if (passes == f.Raw().end()) return;
        if (!passes->is_array()) {
            log::Warning("TEMPLATE :: Camera3D.passes is not a list; ignored");
            return;
        }
        for (const auto& p : *passes) {
            if (!p.is_object()) {
                log::Warning("TEMPLATE :: a Camera3D pass is not an object; skipped");
                continue;
            }
            RenderPassSettings pass;
            // A missing key and a value of the wrong type both read as an empty string, which
            // later means no target, no replacement material or no blit.
            auto text = [&](const char* key) { return p.contains(key) && p[key].is_string() ? p[key].get<std::string>() : std::string(); };
            // Only whole JSON numbers count: 2000 is taken, 2000.0 gives the fallback.
            auto integer = [&](const char* key, std::int64_t fallback) {
                return p.contains(key) && p[key].is_number_integer() ? p[key].get<std::int64_t>() : fallback;
            };
            pass.name = text("name");
            const std::string event = text("event");
            // An absent event and "afterOpaque" both leave the default in place; only an unknown
            // name is logged.
            if (event == "beforeCamera") pass.event = RenderPassSettings::Event::BeforeCamera;
            else if (event == "afterTransparent") pass.event = RenderPassSettings::Event::AfterTransparent;
            else if (!event.empty() && event != "afterOpaque")
                log::Warning("TEMPLATE :: Camera3D pass " + pass.name + ": unknown event \"" + event + "\"; after opaque");
            pass.target = text("target");
            // Both elements must be whole numbers, otherwise the pass keeps its default size.
            if (auto size = p.find("targetSize"); size != p.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number_integer() &&
                                                  (*size)[1].is_number_integer())
                pass.targetSize = {(*size)[0].get<int>(), (*size)[1].get<int>()};
            // The type is checked before get<bool>, which throws on a value that is not a boolean.
            pass.clear = p.contains("clear") && p["clear"].is_boolean() && p["clear"].get<bool>();
            if (auto colour = p.find("clearColor"); colour != p.end()) ReadJsonColor(*colour, pass.clearColor);
            pass.layerMask = static_cast<unsigned>(integer("layerMask", static_cast<std::int64_t>(pass.layerMask)));
            pass.queueMin = static_cast<int>(integer("queueMin", pass.queueMin));
            pass.queueMax = static_cast<int>(integer("queueMax", pass.queueMax));
            // Used in two ways by ResolvePass: it replaces the material of everything a drawing
            // pass selects, or it is the material a blit draws with.
            pass.replacementMaterial = text("material");
            // A non-empty source makes the pass a blit, and its layer mask and queue range then go
            // unused.
            pass.blitSource = text("blitSource");
            c.passes.push_back(std::move(pass));
        }
    });
    r.Register<Light3D>("Light3D", [](Light3D& l, const ComponentFields& f) {
        std::string kind;
        f.Read("kind", kind);
        // An empty kind is a point light without a warning; an unknown one is a point light with
        // it.
        if (kind == "ambient") l.kind = Light3D::Kind::Ambient;
        else if (kind == "directional") l.kind = Light3D::Kind::Directional;
        else if (kind == "point" || kind.empty()) l.kind = Light3D::Kind::Point;
        else log::Warning("TEMPLATE :: Light3D.kind \"" + kind + "\" is unknown; a point light");
        f.Read("color", l.color);
        f.Read("intensity", l.intensity);
        f.Read("range", l.range);
    });
}

}  // namespace engine::render
