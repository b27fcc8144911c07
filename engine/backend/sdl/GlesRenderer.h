#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend/sdl/GlStreamBuffer.h"
#include "engine/render/Renderer.h"

namespace engine::sdl {

class GlesWorld;
class SdlWindow;

// OpenGL ES 3.0 renderer over an SdlWindow's context.
//
// Frames are drawn into an offscreen colour target the size of the framebuffer and copied to
// the window at EndFrame, so Screenshot can read the last finished frame at any time.
// Blending is premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA): textures are premultiplied when
// uploaded and vertex colours in the vertex shader, so callers pass straight alpha everywhere.
// One program draws sprites, flat shapes and distance-field text alike (the vertex says which),
// with the command's texture on unit 0 and its font atlas on unit 1.
// Destroy the renderer before its window: it frees GL objects in the window's context.
class GlesRenderer final : public render::Renderer {
public:
    explicit GlesRenderer(SdlWindow& window);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // Compiles the shaders and makes the buffers. False, with the reason logged, on failure.
    bool Init();

    void BeginFrame(Color clear) override;
    void Submit(const render::DrawList& list) override;
    void EndFrame() override;  // also presents (swaps the window)

    render::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba8) override;
    bool UpdateTexture(render::TextureId id, int width, int height, const std::uint8_t* rgba8) override;
    void DestroyTexture(render::TextureId id) override;
    // Shown from the world's named targets (SetWorld); none without a world.
    render::TextureId RenderTexture(std::string_view name) override;
    // The world whose camera textures draw lists may show; it must outlive the frames drawn.
    void SetWorld(const GlesWorld* world) { _world = world; }

    // Call outside a frame (after EndFrame): inside one the target holds a half-drawn frame.
    bool Screenshot(const std::filesystem::path& pngPath) override;
    // Whether a finished frame is there to take a screenshot of.
    bool HasFinishedFrame() const { return _hasFrame && !_inFrame; }
    // Through a framebuffer of its own; in or out of a frame.
    bool RenderToPixels(const render::DrawList& list, glm::ivec2 size, Color clear, std::vector<std::uint8_t>& rgba8) override;

    glm::ivec2 ViewportSize() const override;
    render::RenderStats LastFrameStats() const override { return _last; }

private:
    struct Texture {
        unsigned handle = 0;
        int width = 0, height = 0;
    };
    struct Atlas {
        unsigned handle = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    struct Program {
        unsigned handle = 0;
        int canvasToClip = -1;
        int texture = -1;
        int font = -1;
    };

    bool EnsureTarget(glm::ivec2 size);
    unsigned AtlasFor(const render::Font& font);
    void ApplyClip(const render::DrawCommand& command, float scale, int targetHeight);
    // Draws the list into the bound framebuffer: canvas pixels times `scale` are its pixels.
    void Draw(const render::DrawList& list, glm::vec2 canvasSize, float scale, int targetHeight);
    void Release();

    SdlWindow& _window;
    bool _ready = false;
    bool _inFrame = false;
    bool _hasFrame = false;  // the target holds a finished frame

    Program _program;
    unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    GlStreamBuffer _vertexStream, _indexStream;
    unsigned _white = 0;  // 1x1 white texture for untextured geometry

    unsigned _framebuffer = 0, _colorBuffer = 0;
    unsigned _stencilBuffer = 0;  // 8 bits, for the canvas's stencil masks
    glm::ivec2 _targetSize{0, 0};
    render::ReferenceSpace _space;

    render::TextureId _nextTexture = 1;
    std::unordered_map<render::TextureId, Texture> _textures;
    std::unordered_map<std::uint32_t, Atlas> _atlases;  // by Font::Id
    std::unordered_set<render::TextureId> _reportedMissing;
    const GlesWorld* _world = nullptr;
    std::map<std::string, render::TextureId, std::less<>> _renderTextureIds;
    std::unordered_map<render::TextureId, std::string> _renderTextureNames;

    render::RenderStats _current;
    render::RenderStats _last;
};

}  // namespace engine::sdl
