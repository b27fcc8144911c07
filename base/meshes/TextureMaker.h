#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureId.h"

namespace engine::render {
class Renderer;
}  // namespace engine::render

namespace campfire {

// Paints sprites and textures into an off-screen target and reads the result back into a new
// texture; every call returns the maker, so calls chain:
//     maker.Setup(256, 128, clear, 1, 1).SetMaterial(&pencil).Begin(nullptr, true)
//          .DrawSprite(*badge, {0.25f, 0.f}, {0.5f, 1.f}, white).End();
// Draws place the grid mesh in the target's unit square (0..1 on both axes, y up) and colour
// it with the material. The renderer does the drawing and the read-back (on the GPU in the
// window, on the CPU headless).
class TextureMaker {
public:
    // The drawing material: how a draw colours the target. Each draw sets "_Color" (the tint),
    // "_MainTex" and "_MainTex_ST" (scale, then offset, in the texture's own coordinates, v
    // running down as the atlas has it); `kind` is the shading, and `param` the third extra
    // value its vertices carry (the glow band's progress, the frame shading's strength).
    struct Material {
        std::string name;
        engine::render::VertexKind kind = engine::render::VertexKind::Textured;
        engine::Color color = engine::Color::White();  // "_Color"
        engine::render::TextureId mainTexture = engine::render::kNoTexture;  // "_MainTex"
        glm::vec4 mainTextureST{1.f, 1.f, 0.f, 0.f};  // "_MainTex_ST"
        float param = 0.f;
    };
    // An off-screen target: its size, the colour it clears to and what was drawn on it since.
    struct RenderTarget {
        std::string name = "RT_Result";
        int width = 0, height = 0;
        engine::Color background{0.f, 0.f, 0.f, 0.f};
        engine::render::DrawList painted;  // in the target's pixels, y down
    };
    // A read-back result: the pixels (straight alpha, top row first) and, with a renderer that
    // holds textures, a sprite of the whole picture to draw it with. Clamped at its edges.
    struct Texture {
        std::string name;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba8;
        std::unique_ptr<engine::render::SpriteAtlas> atlas;
        const engine::render::Sprite* sprite = nullptr;
        bool clamped = true;
        std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBBAA
    };

    // w x h cells over the unit square, rows from the bottom, columns from the left; each cell
    // has its own four corners (z = 0). Channel 0 repeats the position, channel 1 holds the
    // cell's centre and channel 2 its half size, so a material can work per cell. Counts
    // below 1 are taken as 1.
    static engine::render::MeshPtr BuildGridMesh(int w, int h);

    // "texture_{width}x{height}".
    static std::string ResultName(int width, int height);

    // Null: nothing can be read back; End then logs and leaves no result.
    explicit TextureMaker(engine::render::Renderer* renderer) : _renderer(renderer) {}
    ~TextureMaker();
    TextureMaker(const TextureMaker&) = delete;
    TextureMaker& operator=(const TextureMaker&) = delete;

    // Stores the size, drops a target made before, builds the grid mesh the first time only,
    // takes a new target and stores the background.
    TextureMaker& Setup(int textureWidth, int textureHeight, engine::Color background, int quadWidth, int quadHeight);
    TextureMaker& SetMaterial(Material* pencilMaterial);
    // Draws into `rt`, or the maker's own target when null. Without a target made by Setup, or
    // without a material, it logs why and every draw until the next good Begin does nothing.
    TextureMaker& Begin(RenderTarget* rt, bool clear);
    // When `clear`, empties the target to the background.
    TextureMaker& ClearCurrentTarget(bool clear);

    // `uv` is the lower-left corner and `scale` the size, both as fractions of the target.
    TextureMaker& DrawSprite(const engine::render::Sprite& src, glm::vec2 uv, glm::vec2 scale, engine::Color col);
    // The corner in pixels (from the lower left) and a fractional size.
    TextureMaker& DrawSpriteAt(const engine::render::Sprite& src, glm::ivec2 corner, glm::vec2 scale, engine::Color col);
    // Corner and size in pixels.
    TextureMaker& DrawSpriteAt(const engine::render::Sprite& src, glm::ivec2 corner, glm::ivec2 size, engine::Color col);
    // The same with a whole texture, leaving "_MainTex_ST" as it is.
    TextureMaker& DrawTexture(engine::render::TextureId src, glm::vec2 uv, glm::vec2 scale, engine::Color col);
    TextureMaker& DrawTextureAt(engine::render::TextureId src, glm::ivec2 corner, glm::vec2 scale, engine::Color col);
    TextureMaker& DrawTextureAt(engine::render::TextureId src, glm::ivec2 corner, glm::ivec2 size, engine::Color col);
    // The grid once over the whole target with the material as it stands.
    TextureMaker& UsePostFX();

    // Stops drawing; the target is kept.
    TextureMaker& SoftEnd();
    // Reads the whole target back into Result() ("texture_{w}x{h}"), then as SoftEnd; resets
    // the material's "_MainTex" and "_MainTex_ST" and lets the maker's own target go.
    TextureMaker& End();

    const Texture* Result() const { return _result.get(); }
    std::unique_ptr<Texture> TakeResult() { return std::move(_result); }
    RenderTarget* RT_Result() { return _canvas.get(); }
    int ResultWidth() const { return _width; }
    int ResultHeight() const { return _height; }
    bool Drawing() const { return _current != nullptr; }

private:
    // The grid mesh through the matrix (scale, then move), in the current target.
    void DrawGrid(glm::vec2 move, glm::vec2 scale, engine::render::TextureId texture, engine::Color col);

    engine::render::Renderer* _renderer;
    std::unique_ptr<RenderTarget> _canvas;
    RenderTarget* _current = nullptr;
    std::unique_ptr<Texture> _result;
    Material* _drawMaterial = nullptr;
    engine::Color _bgColor{0.f, 0.f, 0.f, 0.f};
    engine::render::MeshPtr _quadMesh;
    int _width = 0, _height = 0;
};

}  // namespace campfire
