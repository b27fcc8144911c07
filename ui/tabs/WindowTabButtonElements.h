#pragma once

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// One tab of a window's tab row, as authored with the window.
template <class T>
struct WindowTabButtonElements {
    T tabType{};
    UIButtonComponent* button = nullptr;
    engine::SceneObject* select = nullptr;    // shown only while this tab is the active one
    engine::Image* icon = nullptr;            // optional
    engine::Label* text = nullptr;
    engine::SceneObject* lockIcon = nullptr;  // optional: shown while the tab is locked
};

}  // namespace campfire
