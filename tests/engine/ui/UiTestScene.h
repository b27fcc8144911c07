#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A runtime with no content, and helpers that build UI trees in canvas pixels.
struct UiScene {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1, .workerThreads = 1}};

    engine::SceneObject& Canvas(const std::string& name, int sortOrder = 0, engine::SceneObject* parent = nullptr) {
        auto& o = rt.Scenes().CreateObject(name, parent);
        auto& c = o.AddComponent<engine::Canvas>();
        c.sortOrder = sortOrder;
        auto& rt2 = o.AddComponent<engine::RectTransform>();
        rt2.anchorMin = {0.f, 0.f};
        rt2.anchorMax = {1.f, 1.f};
        rt2.sizeDelta = {0.f, 0.f};
        return o;
    }

    // A rectangle at (x, y) of size (w, h) from its parent's top-left corner.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, float x, float y, float w, float h,
                             bool image = true) {
        auto& o = rt.Scenes().CreateObject(name, &parent);
        auto& t = o.AddComponent<engine::RectTransform>();
        t.anchorMin = t.anchorMax = {0.f, 0.f};
        t.pivot = {0.f, 0.f};
        t.anchoredPosition = {x, y};
        t.sizeDelta = {w, h};
        if (image) o.AddComponent<engine::Image>();
        return o;
    }

    void Frame(double seconds = 1.0 / 60.0) { rt.Tick(static_cast<std::int64_t>(seconds * 1e6)); }
};

}  // namespace uitest
