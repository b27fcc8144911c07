#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/configs/AAssetConfig.h"
#include "base/constants/Scenes.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

namespace camera_json {
// [x, y, z]; anything shorter leaves the vector as it was.
inline void ReadVec3(JsonFieldReader& r, std::string_view key, glm::vec3& out) {
    std::vector<float> v;
    r.Read(key, v);
    if (v.size() >= 3) out = glm::vec3(v[0], v[1], v[2]);
}
}  // namespace camera_json

struct CameraMovementConfig {
    float MoveSpeed = 25.f;               // pan follow rate per second
    float CameraDampPower = 5.f;          // first glide damping rate
    float CameraDampScaler = 5.f;         // growth of the damping rate per second
    float CameraMoveThreshold = 0.005f;   // pan deltas at or below this are ignored

    void ReadFields(JsonFieldReader& r) {
        r.Read("MoveSpeed", MoveSpeed);
        r.Read("CameraDampPower", CameraDampPower);
        r.Read("CameraDampScaler", CameraDampScaler);
        r.Read("CameraMoveThreshold", CameraMoveThreshold);
    }
};

struct CameraZoomConfig {
    float ZoomDamper = 5.f;
    float ZoomSpeed = 10.f;   // zoom units per screen width of pinch
    float ZoomClose = 15.f;
    float ZoomFar = 55.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ZoomDamper", ZoomDamper);
        r.Read("ZoomSpeed", ZoomSpeed);
        r.Read("ZoomClose", ZoomClose);
        r.Read("ZoomFar", ZoomFar);
    }
};

struct CameraClickConfig {
    float TimeLimitForClick = 0.5f;        // seconds
    float DistanceLimitForClick = 0.05f;   // screen fractions

    void ReadFields(JsonFieldReader& r) {
        r.Read("TimeLimitForClick", TimeLimitForClick);
        r.Read("DistanceLimitForClick", DistanceLimitForClick);
    }
};

struct ManualCameraParams {
    std::vector<std::int32_t> DisabledFullScreenUILayers;  // masks hidden behind full-screen windows

    void ReadFields(JsonFieldReader& r) { r.Read("DisabledFullScreenUILayers", DisabledFullScreenUILayers); }
};

// The camera of one map scene.
struct CameraForScene {
    Constants::Scenes::Maps Scene = Constants::Scenes::Maps::Map_1;
    std::int32_t SceneSubID = 0;
    glm::vec3 DefaultPosition{0.f};   // look point
    glm::vec3 DefaultRotation{0.f};   // Euler degrees of the rig's rotation
    bool IsOrtho = true;
    bool LockCamera = false;
    float CameraToFloorDistance = 50.f;
    float FoV = 50.f;                 // first zoom value
    CameraMovementConfig MovementConfig;
    CameraZoomConfig ZoomConfig;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Scene", Scene);
        r.Read("SceneSubID", SceneSubID);
        camera_json::ReadVec3(r, "DefaultPosition", DefaultPosition);
        camera_json::ReadVec3(r, "DefaultRotation", DefaultRotation);
        r.Read("IsOrtho", IsOrtho);
        r.Read("LockCamera", LockCamera);
        r.Read("CameraToFloorDistance", CameraToFloorDistance);
        r.Read("FoV", FoV);
        r.Read("MovementConfig", MovementConfig);
        r.Read("ZoomConfig", ZoomConfig);
    }
};

// The camera asset: tap limits, one entry per map scene, the layers full-screen windows hide.
class CameraConfig : public AAssetConfig {
public:
    CameraClickConfig ClickConfig;
    std::vector<CameraForScene> _scenesConfigs;
    ManualCameraParams _manualUnitControllConfig;

    void ReadFields(JsonFieldReader& r) {
        r.Read("ClickConfig", ClickConfig);
        r.Read("_scenesConfigs", _scenesConfigs);
        r.Read("_manualUnitControllConfig", _manualUnitControllConfig);
    }

    // The entry with that sub id when `index` is not 0, else the scene's first, else the
    // list's first; null only for an empty list.
    const CameraForScene* GetSceneCameraData(Constants::Scenes::Maps scene, int index) const {
        if (index != 0)
            for (const auto& e : _scenesConfigs)
                if (e.Scene == scene && e.SceneSubID == index) return &e;
        for (const auto& e : _scenesConfigs)
            if (e.Scene == scene) return &e;
        return _scenesConfigs.empty() ? nullptr : &_scenesConfigs.front();
    }
    const ManualCameraParams& GetManulaControllConfig() const { return _manualUnitControllConfig; }
};

}  // namespace campfire
