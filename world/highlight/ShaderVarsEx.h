#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "world/highlight/GlobalVarDescriptionAttribute.h"

namespace engine {
class ComponentFields;
class Random;
namespace render {
class ShaderGlobals;
}
}  // namespace engine

namespace campfire {

// Feeds animated values to every shader each frame through global vectors, by group.
class ShaderVarsEx : public engine::Component {
public:
    // A flag with its description for the editor.
    struct Described {
        bool ShaderVarsEx::* flag;
        GlobalVarDescriptionAttribute attribute;
    };
    static const std::array<Described, 12>& Descriptions();

    // The globals' ids are looked up here, once, not by name each frame.
    ShaderVarsEx();

    static void ReadFields(ShaderVarsEx& s, const engine::ComponentFields& f);

    bool addCameraDirection = false;
    bool addTimeClamped = false;
    bool addTimeRegular = false;
    bool addFastSinTime = false;
    bool addFastSinTimePlus = false;
    bool addFastSinTimeMinus = false;
    bool addFastCosTime = false;
    bool addFastCosTimePlus = false;
    bool addFastCosTimeMinus = false;
    bool addNoizeVertical = false;
    bool addNoizeHorizontal = false;
    bool addRandomVars = false;

    // Sets the chosen groups, in their fixed order. `unscaled` and `gameTime` in seconds.
    void Apply(engine::render::ShaderGlobals& globals, double unscaled, double gameTime, const glm::vec3& cameraForward,
               engine::Random& random) const;

    // 2D gradient noise in [0, 1], 0.5 at whole coordinates.
    static float PerlinNoise(float x, float y);

protected:
    void Update() override;

private:
    struct Ids {
        int cameraDirection, cameraDirectionInv, timeClamped, timeRegular;
        int fastSinTime, fastSinTimePlus, fastSinTimeMinus, fastCosTime, fastCosTimePlus, fastCosTimeMinus;
        int noizeVertical, noizeHorizontal, randomVars;
    };
    Ids _ids;
};

}  // namespace campfire
