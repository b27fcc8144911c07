#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/di/View.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class UnitGachaEquip;

// The off-screen stage that draws the expedition hero in his gear for the gear windows. A drag
// turns him; he glides on after the finger lifts and slows by a tenth a frame.
class GachaCharRenderController : public engine::di::View {
public:
    static constexpr int kCanvasWidth = 660;
    static constexpr int kCanvasHeight = 620;
    static constexpr int kCanvasDepthBits = 24;
    static constexpr float kPointerFollow = 0.5f;
    static constexpr float kDamping = 0.9f;
    static constexpr float kDegreesPerDif = 0.5f;
    static constexpr float kStopBelow = 0.01f;

    static void ReadFields(GachaCharRenderController& c, const engine::ComponentFields& f);

    engine::SceneObject* _camera = nullptr;
    engine::SceneObject* _characterHolder = nullptr;
    UnitGachaEquip* _gachaEquip = nullptr;
    // The name of the texture the camera draws into from its start on (kCanvasWidth x
    // kCanvasHeight, RGBA8, 24-bit depth), for the raw image that shows it.
    std::string _canvas = "GachaCharacterPreview";

    const std::string& Canvas() const { return _canvas; }
    void Init();
    void Release();
    void Press(const glm::vec3& pointerPos);
    void UnPress();
    void UpdatePosition(const glm::vec3& pointerPos);

    bool pointeDown = false;
    glm::vec3 pointer{0.f};
    float dif = 0.f;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::di::Injector* _injector = nullptr;
};

}  // namespace campfire
