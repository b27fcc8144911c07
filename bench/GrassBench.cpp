// The island's grass as the map ships it (the ambience template's patch: a 160 x 160 grid
// clipped to the island's outline), culled, split into instanced draws and submitted to the
// headless backend each frame; and one rain wave's grid with its drops.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Camera3D.h"
#include "engine/render/Material.h"
#include "engine/render/NullWorldBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/WorldComponents.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/ambience/AmbienceComponents.h"
#include "world/ambience/AmbienceGrid.h"
#include "world/ambience/AmbienceParticles.h"
#include "world/ambience/GrassSpawner.h"

namespace {

using namespace engine;
using namespace engine::render;

// A small runtime holding the shipped grass patch and one camera above it, without the rest of the
// game. The benchmarks render its world directly and never tick it. If blades is 0, the patch did
// not load.
struct Field {
    std::unique_ptr<Runtime> rt;
    Camera3D* camera = nullptr;
    int blades = 0;

    Field() {
        // The fixed seed and single worker make runs comparable. The content root is a mere temp
        // folder because the one template needed is read by hand below.
        rt = std::make_unique<Runtime>(RuntimeOptions{.contentRoot = std::filesystem::temp_directory_path(), .seed = 3, .workerThreads = 1});
        // Component types have to be known before the template is instantiated, or its
        // GrassSpawner could not be made from its name.
        WorldComponents::Register(rt->Components());
        campfire::RegisterAmbienceComponents(rt->Components());
        Material grass;
        grass.name = "grass";
        grass.shader = "grass";
        // The material goes in before the patch is created, so it is there when the grass asks for
        // it by name.
        RenderWorld::Of(*rt).Materials().Add(grass);
        // The shipped patch, without the controller (the bench draws grass alone).
        std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Templates" / "Ambience_Map_1.json");
        // Parsing with exceptions off turns a missing or broken file into a discarded value. That
        // is no object, so the patch becomes an empty one, blades stays 0 and the grass benchmark
        // reports an error instead of crashing.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // The first child of the ambience template is the grass patch; the order of the children
        // in the file matters here.
        nlohmann::json patch = doc.is_object() && doc.contains("children") ? doc["children"][0] : nlohmann::json::object();
        Template tmpl("Grass", std::make_shared<const nlohmann::json>(patch));
        if (SceneObject* o = TemplateLoader::Instantiate(*rt, tmpl, nullptr, nullptr))
            if (auto* g = o->GetComponent<campfire::GrassSpawner>()) blades = g->_matrixSize;
        auto& camObject = rt->Scenes().CreateObject("Camera");
        camObject.GetTransform().SetLocalPosition({-12.f, 150.f, 10.f});
        // A quarter turn about x carries +z onto -y, so the view goes straight down from a height
        // of 150. The far clip of 400 reaches well past ground at height 0.
        camObject.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90.f, 0.f, 0.f))));
        camera = &camObject.AddComponent<Camera3D>();
        camera->orthographic = true;
        camera->orthographicSize = 70.f;
        camera->farClip = 400.f;
    }
};

void BM_GrassWholeIsland(benchmark::State& state) {
    Field field;
    NullWorldBackend backend;
    WorldRenderer renderer;
    // One render before the loop proves that there is grass to draw and takes the renderer's
    // first-use costs out of the timing.
    WorldStats stats = renderer.Render(RenderWorld::Of(*field.rt), backend, {540, 960}, {540, 960}, 0.f);
    if (field.blades == 0 || stats.drawCalls == 0) {
        state.SkipWithError("no grass was drawn");
        return;
    }
    for (auto _ : state) {
        stats = renderer.Render(RenderWorld::Of(*field.rt), backend, {540, 960}, {540, 960}, 0.f);
        benchmark::DoNotOptimize(stats);
    }
    // The draw calls and triangles are those of the last frame; nothing moves between frames, so
    // one stands for the rest.
    state.counters["blades"] = field.blades;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_GrassWholeIsland)->Unit(benchmark::kMicrosecond);

// Measures making a wave's grid, emitting from it and moving the drops, without any rendering.
void BM_RainWaveAndDrops(benchmark::State& state) {
    campfire::AmbienceView view;
    view.orthographicSize = 12.f;
    // The aspect of the 540 x 960 screen: 540 / 960 = 0.5625.
    view.aspect = 0.5625f;
    campfire::AmbienceCampfire fire{{0.f, 0.f, 0.f}, 6.f};
    campfire::AmbienceParticles rain(campfire::AmbienceParticles::Kind::Rain);
    Random random(5);
    std::size_t emitters = 0;
    // The same wave as in the loop, tried once with a short step so that a grid without emitters
    // or drops is reported before timing.
    for (const auto& e : campfire::AmbienceGrid::RainWave(view, {4.f, 4.f}, 3, fire)) rain.Emit(e.position, e.count, random);
    rain.Update(0.01f);
    if (rain.Alive() == 0) {
        state.SkipWithError("a rain wave made no drops");
        return;
    }
    for (auto _ : state) {
        // Each iteration adds a wave to the drops still alive from earlier ones and moves them all
        // by 0.1 s, the time between two waves in the game. The load thus builds up over the first
        // iterations.
        const auto wave = campfire::AmbienceGrid::RainWave(view, {4.f, 4.f}, 3, fire);
        emitters = wave.size();
        for (const auto& e : wave) rain.Emit(e.position, e.count, random);
        rain.Update(0.1f);
        benchmark::DoNotOptimize(rain.Alive());
    }
    state.counters["emitters"] = static_cast<double>(emitters);
    // The crowd after the last iteration, not the drops of one wave.
    state.counters["drops"] = static_cast<double>(rain.Alive());
}
BENCHMARK(BM_RainWaveAndDrops)->Unit(benchmark::kMicrosecond);

// One frame of the island's rain as the game runs it: a wave every 0.1 s (6 frames), every drop
// moved and handed to its instanced renderer, then the frame's draws built (culled by the one
// box of the crowd) and submitted to the headless backend.
void BM_RainFrameWithInstances(benchmark::State& state) {
    // The field brings its grass along, so each render here, and the drawCalls counter, covers the
    // grass as well as the rain.
    Field field;
    auto& owner = field.rt->Scenes().CreateObject("Ambience");
    campfire::AmbienceParticles rain(campfire::AmbienceParticles::Kind::Rain);
    Material rainMaterial;
    rainMaterial.name = "rain";
    // Added before Attach, which refers to the material by this name.
    RenderWorld::Of(*field.rt).Materials().Add(rainMaterial);
    rain.Attach(owner, "rain");
    campfire::AmbienceView view;
    // Centred on the same x and z as the field's camera, with the campfire there too, so the rain
    // falls where the camera looks.
    view.position = {-12.f, 0.f, 10.f};
    view.orthographicSize = 20.f;
    view.aspect = 0.5625f;
    campfire::AmbienceCampfire fire{{-12.f, 0.f, 10.f}, 8.f};
    Random random(5);
    NullWorldBackend backend;
    WorldRenderer renderer;
    WorldStats stats;
    for (const auto& e : campfire::AmbienceGrid::RainWave(view, {4.f, 4.f}, 3, fire)) rain.Emit(e.position, e.count, random);
    // Moves the first drops and hands them to their renderer before the trial render, which would
    // otherwise have no rain to show.
    rain.Update(1.f / 60.f);
    stats = renderer.Render(RenderWorld::Of(*field.rt), backend, {540, 960}, {540, 960}, 0.f);
    if (rain.Alive() == 0 || stats.drawCalls == 0) {
        state.SkipWithError("no rain was drawn");
        return;
    }
    // The trial above counts as frame 0, so starting at 1 puts the next wave on the sixth
    // iteration, then on the twelfth: six steps of 1/60 s make 0.1 s.
    int frame = 1;
    for (auto _ : state) {
        if (frame++ % 6 == 0)
            for (const auto& e : campfire::AmbienceGrid::RainWave(view, {4.f, 4.f}, 3, fire)) rain.Emit(e.position, e.count, random);
        // Runs every frame, wave or not, and has to precede the render so that the instances drawn
        // are at this frame's positions.
        rain.Update(1.f / 60.f);
        stats = renderer.Render(RenderWorld::Of(*field.rt), backend, {540, 960}, {540, 960}, 0.f);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["drops"] = static_cast<double>(rain.Alive());
    state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_RainFrameWithInstances)->Unit(benchmark::kMicrosecond);

}  // namespace
