// A window of 2,000 widgets (panels, icons, labels, flat marks in a grid) laid out and batched
// into one draw list per frame: CPU time per frame and the draw calls it makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiEventSystem.h"

#ifndef CAMPFIRE_CONTENT_DIR
#define CAMPFIRE_CONTENT_DIR "content"
#endif

namespace {

// Both anchors and the pivot sit at one corner of the parent, so x and y are the offset from that
// corner and sizeDelta is the size itself rather than an addition to a stretched one.
engine::SceneObject& Child(engine::Runtime& rt, engine::SceneObject& parent, const char* name, float x, float y, float w, float h) {
    auto& o = rt.Scenes().CreateObject(name, &parent);
    auto& t = o.AddComponent<engine::RectTransform>();
    t.anchorMin = t.anchorMax = t.pivot = {0.f, 0.f};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {w, h};
    return o;
}

// Builds the window once, draws it once as a check, then times only layout and batching; the
// renderer is used after the loop to count the draw calls of the last list.
void BM_WindowOf2000Widgets(benchmark::State& state) {
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR, .seed = 1, .workerThreads = 1}};
    engine::render::Font font;
    font.Load(engine::render::Font::Locate(CAMPFIRE_CONTENT_DIR, "DejaVuSans.ttf"));
    engine::SpriteLibrary sprites;
    sprites.LoadFolder(std::string(CAMPFIRE_CONTENT_DIR) + "/Sprites");
    engine::render::NullRenderer renderer;
    sprites.Upload(renderer);

    auto& canvas = rt.Scenes().CreateObject("Window");
    canvas.AddComponent<engine::Canvas>();
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the window over its whole parent.
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.sizeDelta = {0.f, 0.f};
    auto& panel = Child(rt, canvas, "Panel", 0, 0, 540, 960);
    panel.AddComponent<engine::Image>().sprite = "Panel";
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    // Twenty columns just fit the panel's width of 540: 20 * 25 for cells, 19 for gaps and 20 for
    // padding make 539.
    grid.cellSize = {25.f, 36.f};
    grid.spacing = {1.f, 1.f};
    grid.padding = {10, 10, 10, 10};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 20;
    // Starts at 1 for the panel, and each cell adds its back, icon and label, so the loop ends
    // after 667 cells with 2002 widgets.
    int widgets = 1;
    for (int i = 0; widgets < 2000; ++i) {
        // The grid places the cells, so their position is left at zero; the icon and label keep
        // their own offsets inside the cell.
        auto& cell = Child(rt, panel, "Cell", 0, 0, 25, 36);
        auto& back = cell.AddComponent<engine::Image>();
        back.sprite = "Panel";
        back.type = engine::Image::Type::Sliced;
        back.pixelsPerUnitMultiplier = 4.f;
        Child(rt, cell, "Icon", 4, 2, 17, 17).AddComponent<engine::Image>().sprite = i % 2 ? "IconCoin" : "IconStar";
        auto& label = Child(rt, cell, "Value", 0, 18, 25, 16).AddComponent<engine::Label>();
        label.text = std::to_string(i % 100);
        label.fontSize = 12;
        widgets += 3;
    }
    engine::UiScreen screen;
    screen.font = &font;
    screen.sprites = &sprites;
    engine::render::DrawList list;
    // This untimed draw gives the check its vertices: 2002 * 2 / 3 is 1334 in whole numbers, so
    // fewer than 5336 stops the run.
    engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
    // Every image is at least a quad: the frame must hold them all.
    if (list.Vertices().size() < 4u * static_cast<std::size_t>(widgets * 2 / 3)) {
        // SkipWithError does not leave the function, so the return is needed.
        state.SkipWithError("the window drew fewer quads than it has images");
        return;
    }
    for (auto _ : state) {
        // Each pass starts from an empty list, so the counters after the loop describe one frame
        // and not a sum.
        list.Clear();
        engine::CanvasRenderer::Draw(rt.Scenes(), list, screen);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    renderer.BeginFrame(engine::Color::Black());
    renderer.Submit(list);
    renderer.EndFrame();
    state.counters["widgets"] = widgets;
    state.counters["drawCalls"] = renderer.LastFrameStats().drawCalls;
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_WindowOf2000Widgets)->Unit(benchmark::kMillisecond);

// A touch on the same window: the raycast that finds the topmost target.
void BM_RaycastOver2000Widgets(benchmark::State& state) {
    // No font, sprites or renderer here, as nothing is drawn: the raycast works on the widgets'
    // rectangles.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR, .seed = 1, .workerThreads = 1}};
    auto& canvas = rt.Scenes().CreateObject("Window");
    canvas.AddComponent<engine::Canvas>();
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.sizeDelta = {0.f, 0.f};
    // Twenty columns 27 apart and, by whole-number division, 100 rows 9.6 apart fill 540 by 960
    // without overlap.
    for (int i = 0; i < 2000; ++i)
        Child(rt, canvas, "W", static_cast<float>(i % 20) * 27.f, static_cast<float>(i / 20) * 9.6f, 26, 9).AddComponent<engine::Image>();
    // Inside one widget, off its edges.
    std::vector<engine::RaycastHit> hits;
    // Column 10 spans x 270 to 296 and row 50 spans y 480 to 489, so the point falls in widget
    // 1010 and not in a gap.
    rt.UiEvents().RaycastAll(rt.Scenes(), {283.f, 484.f}, hits);
    if (hits.empty()) {
        state.SkipWithError("the touch hit no widget");
        return;
    }
    for (auto _ : state) {
        rt.UiEvents().RaycastAll(rt.Scenes(), {283.f, 484.f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastOver2000Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
