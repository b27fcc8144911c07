#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

// A floating "+N" with an icon over the world: it pops in, rises and fades. Pooled: a new Show
// restarts it.
class WorldStorageIncome : public engine::Component {
public:
    static void ReadFields(WorldStorageIncome& c, const engine::ComponentFields& f);

    static constexpr float kPopTime = 0.1f;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kRiseHeight = 2.5f;

    // `image` names a sprite of the sprite library.
    void Show(const std::string& image, int count, float delay, std::function<void()> onFinish);
    // Every frame puts the label at the target's position plus the offset, until stopped or
    // the label goes back to the pool (the caller keeps the target alive that long).
    void LinkTo(engine::Transform& target, glm::vec3 offset);
    void StopLink();

    static std::string CountText(int count);
    const std::string& Text() const { return _text; }
    float Alpha() const;
    bool IsShowing() const { return static_cast<bool>(_animation); }

    engine::SceneObject* _holder = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _count = nullptr;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ShowRoutine(float delay);
    engine::Routine FollowRoutine(engine::Transform* target, glm::vec3 offset);
    void SetAlpha(float alpha);

    glm::vec3 _holderLocal{0.f};
    bool _remembered = false;
    std::string _text;
    float _alpha = 1.f;
    engine::RoutineHandle _animation, _follow;
    std::function<void()> _onFinish;
};

}  // namespace campfire
