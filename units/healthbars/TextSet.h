#pragma once

namespace engine {
class CanvasGroup;
class Label;
class Transform;
}  // namespace engine

namespace campfire {

// One floating label as the template places it.
struct TextSet {
    engine::Transform* MainHolder = nullptr;
    engine::Label* Text = nullptr;
    engine::CanvasGroup* CanvasGrp = nullptr;
};

}  // namespace campfire
