#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderPass.h"

namespace engine {
class ComponentFields;
}

namespace engine::render {

class RenderFeature;

// The camera features templates may name, by type: the engine's own and those a game adds.
//   "features": [ { "type": "CloneScreenFeature", "_layerMask": 512, ... } ]
class RenderFeatureTable {
public:
    using Reader = std::function<std::shared_ptr<RenderFeature>(const ComponentFields& fields)>;

    // A second reader of one type replaces the first.
    void Add(std::string type, Reader reader) { _readers[std::move(type)] = std::move(reader); }
    bool Has(std::string_view type) const { return _readers.find(type) != _readers.end(); }
    // The feature of that type with its fields read; nullptr (logged) for an unknown type.
    std::shared_ptr<RenderFeature> Read(std::string_view type, const ComponentFields& fields) const;

    // Helpers for readers: a layer mask from an integer, a pass event from its name
    // ("beforeCamera|afterOpaque|afterTransparent"; another name is logged and changes nothing).
    static void ReadMask(const ComponentFields& fields, std::string_view key, unsigned& out);
    static void ReadEvent(const ComponentFields& fields, RenderPassSettings::Event& out);

private:
    std::map<std::string, Reader, std::less<>> _readers;
};

}  // namespace engine::render
