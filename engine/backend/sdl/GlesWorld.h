#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/GlStreamBuffer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/WorldBackend.h"

namespace engine::render {
class Mesh;
struct WorldDraw;
struct WorldFrame;
struct WorldPass;
struct WorldView;
struct StencilState;
}

namespace engine::sdl {

// Draws world frames with OpenGL ES 3.0 in the context current when it is used (the window's).
//
// Each frame is drawn into a target of its own (colour, depth and stencil, the framebuffer's
// size) and then copied into the framebuffer that was bound when Draw was called, so the
// canvas renderer needs no depth buffer and draws on top afterwards. Meshes are uploaded once
// by id and dropped when no frame has used them for a while.
//
// Programs: "lit", "unlit", "unit", and the game's shaders (an unknown shader name draws lit,
// with one warning).
// Every uniform a program declares whose name starts with '_' is a parameter: each draw sets
// it from the renderer's properties, else the material's, else the shader globals, else 0.
// Other globals are uploaded to every program that declares them. Built-in uniforms:
// u_model, u_normalMatrix, u_viewProjection, u_cameraPosition, u_color, u_ambient,
// u_lightDirection, u_lightColor, u_pointPosition[8] (xyz, range), u_pointColor[8],
// u_pointCount, u_time.
//
// A camera's own texture (WorldView::target) is a render target of that name too, made once;
// the canvas renderer shows it through TargetTexture.
// Render targets are made by name on first use (colour texture, depth and stencil). After a
// pass has drawn into one, every uniform `sampler2D` of that name samples it, as does every
// sampler a texture global names it for (until then, and for other names, a black texture).
// Blits draw a screen-filling quad with the "blit" program ("blur" for materials of that
// shader): "_MainTex" (the source) times the material's colour. Passes run before the view's
// clear (BeforeCamera), between its opaque and blended draws, and after them; the globals they
// set stay set. "lightdisc" and "lightwave" draw the soft discs and rings of the light map; the
// lit programs read that map ("_LightsMap" with "_MapCenter", "_MapSize", "_MapRotation"):
// its colour as light, its alpha as clearness of the fog "_UtilsFogColor".
class GlesWorld final : public render::WorldBackend {
public:
    GlesWorld() = default;
    ~GlesWorld() override;
    GlesWorld(const GlesWorld&) = delete;
    GlesWorld& operator=(const GlesWorld&) = delete;

    // Compiles the engine's programs and the game's `shaders` (see ShaderSource). False, logged,
    // when an engine program fails (the world then draws nothing); a game shader that fails is
    // logged and draws lit.
    bool Init(const std::vector<render::ShaderSource>& shaders = {});
    // Frees the GL objects; call while the context is still current.
    void Release();

    void Draw(const render::WorldFrame& frame, glm::ivec2 framebufferSize) override;
    render::WorldStats LastStats() const override { return _stats; }

    // The GL texture of a named target once something has drawn into it (a camera's texture,
    // a pass's target); 0 before that and for an unknown name.
    unsigned TargetTexture(std::string_view name) const;
    // What a named target holds on the GPU (colour and depth-stencil), 0 for an unknown name.
    std::size_t TargetBytes(std::string_view name) const;

private:
    struct Uniform {
        int location = -1;
        unsigned type = 0;
        int size = 1;
    };
    struct Program {
        unsigned handle = 0;
        std::map<std::string, Uniform, std::less<>> uniforms;
        std::vector<std::string> parameters;  // uniforms starting with '_' (not samplers)
        std::vector<std::pair<std::string, int>> samplers;  // sampler2D uniforms and their texture units
        // Found once: what every draw sets (null when the shader lacks it), and the parameters' own.
        const Uniform* color = nullptr;
        const Uniform* model = nullptr;
        const Uniform* normalMatrix = nullptr;
        const Uniform* keywords = nullptr;
        const Uniform* instanced = nullptr;
        std::vector<const Uniform*> parameterUniforms;  // as `parameters`
        std::vector<glm::vec4> parameterFallbacks;      // as `parameters`: what a draw that sets none reads
    };
    struct Target {
        unsigned framebuffer = 0, texture = 0, depth = 0;
        glm::ivec2 size{0, 0};
        bool drawn = false;
        render::RenderPassSettings::Filter filter = render::RenderPassSettings::Filter::Bilinear;
        bool repeat = false, mipmaps = false;
    };
    struct GpuMesh {
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
        std::size_t firstIndexByte = 0;  // where its indices start in the index buffer
        std::uint64_t lastFrame = 0;
    };

    bool EnsureTarget(glm::ivec2 size);
    Target* NamedTarget(const std::string& name, glm::ivec2 size, render::RenderPassSettings::Filter filter, bool repeat);
    void Finish(Target& target);
    // A view whose camera draws into a texture: its own objects, no passes.
    void DrawIntoTexture(const render::WorldFrame& frame, const render::WorldView& view);
    void DrawList(const render::WorldFrame& frame, const render::WorldView& view, const std::vector<render::WorldDraw>& draws,
                  const glm::mat4& viewProjection, int which, const render::StencilState* stencil, bool depthOff = false);
    void DrawPasses(const render::WorldFrame& frame, const render::WorldView& view, int event, glm::ivec4 viewport);
    void Blit(const render::WorldPass& pass);
    void BindSamplers(const Program& program, const std::string* mainTexture);
    GpuMesh* Upload(const render::Mesh& mesh);
    GpuMesh* Stream(const render::Mesh& mesh);  // a mesh that changes every frame
    Program* ProgramFor(const std::string& shader);

    bool _ready = false;
    std::map<std::string, Program, std::less<>> _programs;
    std::set<std::string, std::less<>> _reportedShaders;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::map<std::string, Target, std::less<>> _targets;
    render::ShaderGlobals _globals;  // the frame's, with what passes set so far (kept between frames)
    GpuMesh _stream;
    unsigned _black = 0;   // what samplers of targets not drawn yet read
    std::shared_ptr<render::Mesh> _quad;  // the unit square blits draw
    std::uint64_t _frame = 0;
    unsigned _framebuffer = 0, _color = 0, _depth = 0;
    unsigned _instanceBuffer = 0;  // matrices of the frame's instanced draws
    GlStreamBuffer _instanceStream, _streamVertices, _streamIndices;
    glm::ivec2 _targetSize{0, 0};
    render::WorldStats _stats;
};

}  // namespace engine::sdl
