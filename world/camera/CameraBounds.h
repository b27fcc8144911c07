#pragma once

#include "engine/core/Subscription.h"
#include <vector>

#include "engine/di/View.h"
#include "base/constants/Scenes.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class CameraController;
class CameraUpdatedSignal;
class MapsModel;

// The corners of a map's allowed look points, in order; handed to the camera when the view
// starts and after every camera set-up while its map is the active one.
class CameraBounds : public engine::di::View {
public:
    static void ReadFields(CameraBounds& c, const engine::ComponentFields& f);

    Constants::Scenes::Maps _map = Constants::Scenes::Maps::Map_1;
    std::vector<engine::SceneObject*> _borderPoints;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    CameraController* _camera = nullptr;
    MapsModel* _maps = nullptr;
    CameraUpdatedSignal* _updated = nullptr;
    engine::Subscription _listener;
};

}  // namespace campfire
