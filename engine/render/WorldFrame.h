#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

namespace engine::render {

class Mesh;
class PropertyBlock;
class ShaderGlobals;
struct Material;

// One draw of a mesh with a material. Pointers stay valid until the frame is drawn.
struct WorldDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  // may be null
    const PropertyBlock* slotProperties = nullptr;  // the slot's own, read before `properties`; may be null
    // The run of indices drawn (a sub-mesh); a negative count draws the whole mesh.
    int firstIndex = 0;
    int indexCount = -1;
    glm::mat4 model{1.f};
    float distance = 0.f;  // from the camera, along its view
    bool merged = false;   // static scenery merged at load
    // Instanced: the mesh drawn once per matrix (model is then unused); null for one draw.
    const glm::mat4* instances = nullptr;
    int instanceCount = 0;
    // Its vertices change every frame (particles): streamed, not kept by mesh id.
    bool dynamic = false;
    // A blended draw's place among the blended draws of its queue: by layer, then order, then
    // back to front (MeshRenderer::sortingLayer and sortingOrder; 0 for merged scenery).
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// The value a draw gives a shader parameter: the slot's, then the renderer's, then the
// material's; null when none of them sets it.
const glm::vec4* DrawValue(const WorldDraw& draw, std::string_view name);

struct WorldLight {
    glm::vec3 position{0.f};
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;
};

// One extra pass of a camera (see RenderPassSettings), resolved for this frame.
struct WorldPass {
    std::string name;
    RenderPassSettings::Event event = RenderPassSettings::Event::AfterOpaque;
    std::string target;  // empty: the picture
    glm::ivec2 targetSize{256, 256};
    bool clear = false;
    Color clearColor{0.f, 0.f, 0.f, 0.f};
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    std::optional<StencilState> stencil;
    std::string blitSource;         // a blit: the target drawn through `blitMaterial`
    const Material* blitMaterial = nullptr;
    std::vector<WorldDraw> draws;   // a drawing pass: in draw order, materials replaced
    const ShaderGlobals* globals = nullptr;  // set when it runs (null: none)
    bool globalsAfter = false;
    bool depthOff = false;
    RenderPassSettings::Filter filter = RenderPassSettings::Filter::Bilinear;
    bool repeat = false;

    // Whether it does anything on the GPU (a target or the picture drawn into or cleared).
    bool Draws() const { return clear || !blitSource.empty() || !draws.empty(); }
};

// What one camera draws, in draw order.
struct WorldView {
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    glm::vec3 cameraPosition{0.f};
    glm::vec3 cameraForward{0.f, 0.f, 1.f};
    glm::vec4 viewport{0.f, 0.f, 1.f, 1.f};  // fractions of the screen, top-left origin
    // A named texture of `targetSize` drawn into instead of the screen (empty: the screen); such
    // a view draws its own objects only, without passes, and clears to its background's alpha.
    std::string target;
    glm::ivec2 targetSize{0, 0};
    bool clear = true;
    Color background;
    std::vector<WorldDraw> draws;
    std::vector<WorldLight> pointLights;  // at most kMaxPointLights, nearest the camera
    // Drawn before `draws`, between its opaque and blended parts, and after them, by event.
    std::vector<WorldPass> passes;
};

struct WorldFrame {
    static constexpr int kMaxPointLights = 8;
    std::vector<WorldView> views;
    Color ambient{0.f, 0.f, 0.f, 1.f};
    glm::vec3 lightDirection{0.f, -1.f, 0.f};  // the way the directional light shines
    Color lightColor{0.f, 0.f, 0.f, 1.f};       // times its intensity; black when there is none
    float time = 0.f;                           // seconds, for moving shaders
    const ShaderGlobals* globals = nullptr;

    // Passes that draw, blit or clear.
    int PassCount() const {
        int n = 0;
        for (const auto& v : views)
            for (const auto& p : v.passes) n += p.Draws() ? 1 : 0;
        return n;
    }

    int DrawCount() const {
        int n = 0;
        for (const auto& v : views) {
            n += static_cast<int>(v.draws.size());
            for (const auto& p : v.passes) n += p.blitSource.empty() ? static_cast<int>(p.draws.size()) : 1;
        }
        return n;
    }
};

}  // namespace engine::render
