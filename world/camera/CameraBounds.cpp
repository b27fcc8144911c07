#include "world/camera/CameraBounds.h"

#include "engine/assets/ComponentFields.h"
#include "world/map/ComponentEnumField.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraUpdatedSignal.h"
#include "world/map/MapsModel.h"

namespace campfire {

void CameraBounds::ReadFields(CameraBounds& c, const engine::ComponentFields& f) {
    ComponentEnumField::ReadEnum(f, "_map", c._map);
    f.ReadRefs("_borderPoints", c._borderPoints);
}

void CameraBounds::Inject(engine::di::Injector& injector) {
    // The map loads before its camera rig is set up: none yet is the ordinary case, and so are the others in a scene without the island.
    _camera = injector.TryGet<CameraController>();
    _maps = injector.TryGet<MapsModel>();
    _updated = injector.TryGet<CameraUpdatedSignal>();
}

void CameraBounds::Start() {
    if (_camera) _camera->SetBounds(_borderPoints);
    if (_updated) _listener = _updated->AddListener([this] {
        if (_maps && _maps->ActiveMapScene() == EnumInfo<Constants::Scenes::Maps>::NameOf(_map)) Apply();
    });
}

void CameraBounds::Apply() {
    if (_camera) _camera->SetBounds(_borderPoints);
}

void CameraBounds::OnDestroy() {
    _listener.Reset();
}

}  // namespace campfire
