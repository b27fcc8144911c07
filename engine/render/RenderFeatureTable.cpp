/*
 * Finds the reader registered for a type name and lets it build the camera feature from its
 * template fields. The two static helpers write through a reference, so a reader passes in a
 * variable that already holds the default.
 */
#include "engine/render/RenderFeatureTable.h"

#include <cstdint>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/render/RenderFeature.h"

namespace engine::render {

std::shared_ptr<RenderFeature> RenderFeatureTable::Read(std::string_view type, const ComponentFields& fields) const {
    auto it = _readers.find(type);
    if (it == _readers.end()) {
        log::Warning("TEMPLATE :: Camera3D feature \"" + std::string(type) + "\" is unknown; skipped");
        return nullptr;
    }
    return it->second(fields);
}

void RenderFeatureTable::ReadMask(const ComponentFields& fields, std::string_view key, unsigned& out) {
    if (!fields.Has(key)) return;
    // Going through 64 bits lets a mask with bit 31 set, such as 4294967295, be read as a positive
    // number before it is narrowed.
    std::int64_t mask = static_cast<std::int64_t>(out);
    fields.Read(key, mask);
    out = static_cast<unsigned>(mask);
}

void RenderFeatureTable::ReadEvent(const ComponentFields& fields, RenderPassSettings::Event& out) {
    std::string e;
    fields.Read("_renderPassEvent", e);
    // An empty name keeps the default without a warning.
    if (e == "beforeCamera") out = RenderPassSettings::Event::BeforeCamera;
    else if (e == "afterOpaque") out = RenderPassSettings::Event::AfterOpaque;
    else if (e == "afterTransparent") out = RenderPassSettings::Event::AfterTransparent;
    else if (!e.empty()) log::Warning("TEMPLATE :: Camera3D feature: unknown event \"" + e + "\"; its default kept");
}

}  // namespace engine::render
