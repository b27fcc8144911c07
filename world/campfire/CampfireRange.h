#pragma once

#include <vector>

#include "engine/di/View.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

// Authoring aid on the campfire's object: the light's range per level, as the map's author
// wants it drawn in the editor. The game reads none of it.
class CampfireRange : public engine::di::View {
public:
    static void ReadFields(CampfireRange& c, const engine::ComponentFields& f);

    bool _showRange = false;
    bool _showLabels = false;
    bool _isolateLevel = false;
    std::vector<float> _rangeLevels;
    int _level = 1;
};

}  // namespace campfire
