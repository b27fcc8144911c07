#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class ComponentFields;
namespace render {
class Camera3D;
}
}  // namespace engine

namespace campfire {

// Puts the canvas of its object in front of the island's camera: camera mode, the camera of the
// current rig, a fixed plane distance and the third-from-last sorting layer; again at each new rig.
class DataBinder_MainCamera_SetToCanvas : public engine::Component {
public:
    static void ReadFields(DataBinder_MainCamera_SetToCanvas& b, const engine::ComponentFields& f);

    float _canvasDistance = 5.f;
    engine::Canvas* _canvas = nullptr;
    int _targetLayerID = 0;

    // What the last apply gave the canvas; the engine's canvas keeps no camera of its own.
    engine::render::Camera3D* CanvasCamera() const { return _camera; }
    float PlaneDistance() const { return _planeDistance; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen();
    void Apply();

    engine::render::Camera3D* _camera = nullptr;
    float _planeDistance = 0.f;
    bool _listenAgain = false;
    engine::Subscription _cameraChanged;
};

}  // namespace campfire
