/*
 * Ties two component names to the navigation markers, each with a small reader that asks the
 * template's fields by name for the component's values.
 */
#include "engine/nav/NavComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/nav/NavMarkers.h"

namespace engine::nav {

void NavComponents::Register(ComponentRegistry& r) {
    r.Register<NavSurface>("NavSurface", [](NavSurface& s, const ComponentFields& f) { f.Read("minHeight", s.minHeight); });
    r.Register<NavObstacle>("NavObstacle", [](NavObstacle& o, const ComponentFields& f) {
        f.Read("center", o.center);
        f.Read("size", o.size);
    });
}

}  // namespace engine::nav
