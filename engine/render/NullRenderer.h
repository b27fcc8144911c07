#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/ReferenceSpace.h"

namespace engine::render {

// The headless renderer: keeps texture bookkeeping and counts what would be drawn, so tests
// can see that a screen produced geometry. Draws nothing and takes no screenshots.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 viewport = {static_cast<int>(ReferenceSpace::kReferenceWidth),
                                                  static_cast<int>(ReferenceSpace::kReferenceHeight)})
        : _viewport(viewport) {}

    void BeginFrame(Color clear) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba8) override;
    bool UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba8) override;
    void DestroyTexture(TextureId id) override;

    bool Screenshot(const std::filesystem::path& pngPath) override;
    // Paints on the CPU: flat and textured triangles (glowing and framed ones as plain
    // textured), nearest texels, blended and stencil-tested as the window does. Text is left out (it needs the
    // font's distance field).
    bool RenderToPixels(const DrawList& list, glm::ivec2 size, Color clear, std::vector<std::uint8_t>& rgba8) override;

    glm::ivec2 ViewportSize() const override { return _viewport; }
    void SetViewportSize(glm::ivec2 size) { _viewport = size; }
    RenderStats LastFrameStats() const override { return _last; }

    // For tests.
    int FramesFinished() const { return _frames; }
    Color LastClearColor() const { return _clear; }
    bool HasTexture(TextureId id) const { return _textures.count(id) != 0; }
    glm::ivec2 TextureSize(TextureId id) const;
    std::size_t TextureCount() const { return _textures.size(); }
    // Draw commands whose texture was never created (or already destroyed) in finished frames.
    int UnknownTextureDraws() const { return _unknownTextureDraws; }
    // The commands submitted in the last finished frame, in order (their stencil and colour
    // writing included).
    const std::vector<DrawCommand>& LastCommands() const { return _lastCommands; }

private:
    glm::ivec2 _viewport;
    Color _clear;
    bool _inFrame = false;
    RenderStats _current;
    RenderStats _last;
    std::vector<DrawCommand> _commands;
    std::vector<DrawCommand> _lastCommands;
    int _frames = 0;
    int _unknownTextureDraws = 0;
    TextureId _nextId = 1;
    struct Texture {
        glm::ivec2 size{0, 0};
        std::vector<std::uint8_t> rgba8;  // straight alpha, top row first
    };
    std::unordered_map<TextureId, Texture> _textures;
};

}  // namespace engine::render
