/*
 * Gives each world test a runtime of its own and short ways to put cameras and shapes into its
 * scene. SetUp empties the scratch folder and starts the runtime on it; TearDown ends the runtime
 * first and then deletes the folder. A derived fixture that overrides SetUp must call this one
 * before anything else, because World and the placing helpers all go through rt.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

// A runtime over an empty scratch content folder, with helpers to place cameras and shapes.
struct WorldFixture : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> rt;

    void SetUp() override {
        const char* tmp = std::getenv("CAMPFIRE_TEST_TMP");
        // The process id and test name keep tests that run at the same time in separate processes
        // out of each other's folder.
        dir = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
              ("world-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = dir, .seed = 1, .workerThreads = 1});
    }
    void TearDown() override {
        rt.reset();
        std::filesystem::remove_all(dir);
    }

    engine::render::RenderWorld& World() { return engine::render::RenderWorld::Of(*rt); }

    engine::SceneObject& Object(const std::string& name, glm::vec3 position = glm::vec3(0.f)) {
        auto& o = rt->Scenes().CreateObject(name);
        o.GetTransform().SetLocalPosition(position);
        return o;
    }
    // A camera at `position` looking at `target`.
    engine::render::Camera3D& CameraAt(glm::vec3 position, glm::vec3 target, bool ortho = false) {
        auto& o = Object("Camera", position);
        // The target must differ from the position, or normalize divides by zero; a look straight
        // up or down is parallel to the up vector below and leaves no defined roll.
        const glm::vec3 f = glm::normalize(target - position);
        o.GetTransform().SetLocalRotation(glm::quatLookAtLH(f, glm::vec3(0.f, 1.f, 0.f)));
        auto& c = o.AddComponent<engine::render::Camera3D>();
        c.orthographic = ortho;
        return c;
    }
    engine::render::MeshRenderer& Shape(const std::string& mesh, glm::vec3 position, const std::string& material = "default",
                                        bool isStatic = true, int layer = 0) {
        auto& o = Object(mesh, position);
        o.SetLayer(layer);
        o.SetActive(false);  // fields first, as a template sets them
        auto& r = o.AddComponent<engine::render::MeshRenderer>();
        r.meshName = mesh;
        r.materialName = material;
        r.isStatic = isStatic;
        o.SetActive(true);
        return r;
    }
};
