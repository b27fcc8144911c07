/*
 * Fills the component from its serialized fields, each read under the same name as the member that
 * takes it.
 */
#include "world/campfire/CampfireRange.h"

#include "engine/assets/ComponentFields.h"

namespace campfire {

void CampfireRange::ReadFields(CampfireRange& c, const engine::ComponentFields& f) {
    f.Read("_showRange", c._showRange);
    f.Read("_showLabels", c._showLabels);
    f.Read("_isolateLevel", c._isolateLevel);
    f.Read("_rangeLevels", c._rangeLevels);
    f.Read("_level", c._level);
}

}  // namespace campfire
