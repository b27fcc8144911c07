/*
 * Ties the component names used in templates to their classes and to the functions that fill their
 * fields.
 */
#include "world/highlight/HighlightComponents.h"

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "world/highlight/HighlightMask.h"
#include "world/highlight/HighlightUIUnmask.h"
#include "world/highlight/ShaderVarsEx.h"

namespace campfire {
namespace {

// One reader serves both masks, as the field sits in their common base; the mask kind is fixed by
// each constructor.
template <class T>
void ReadMask(T& m, const engine::ComponentFields& f) {
    f.Read("m_ShowMaskGraphic", m.m_ShowMaskGraphic);
}

}  // namespace

void RegisterHighlightComponents(engine::ComponentRegistry& r) {
    r.Register<HighlightMask>("HighlightMask", &ReadMask<HighlightMask>);
    r.Register<HighlightUIUnmask>("HighlightUIUnmask", &ReadMask<HighlightUIUnmask>);
    r.Register<ShaderVarsEx>("ShaderVarsEx", &ShaderVarsEx::ReadFields);
}

}  // namespace campfire
