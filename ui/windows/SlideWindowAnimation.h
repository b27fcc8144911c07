#pragma once

#include "engine/anim/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Runtime;
}  // namespace engine

namespace campfire {

// The slide from below that full windows and bottom panels share: a fade and a move of the
// content's local y between -175 and 0.
class SlideWindowAnimation {
public:
    static constexpr float kOffset = -175.f;

    static engine::anim::Tween In(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group);
    // `slide` false: only the fade, without delay.
    static engine::anim::Tween Out(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group, bool slide);
    static void Opened(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group);
    static void Closed(engine::Runtime& runtime, engine::RectTransform* content, engine::CanvasGroup* group);
};

}  // namespace campfire
