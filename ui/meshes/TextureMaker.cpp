/*
 * Composes a picture by recording grid meshes into a render target and turning them into pixels at
 * the end. Setup creates the canvas and SetMaterial supplies the brush; Begin needs both and
 * selects the target that the draw calls append to. Without a selected target the draw calls do
 * nothing, so a chain after a failed Begin runs through without painting. End renders the target,
 * keeps pixels and a sprite as the result, and frees the canvas, so the next picture starts with
 * Setup again.
 */
#include "ui/meshes/TextureMaker.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "ui/utils/SpriteExtensions.h"

namespace campfire {

// Cuts the unit square into w by h cells, with sizes below 1 raised to 1. Cells share no vertices,
// because each vertex also carries its own cell's centre and half size. A 2x1 grid has 8 vertices
// and 12 indices, and its first cell has centre (0.25, 0.5) and half size (0.25, 0.5).
engine::render::MeshPtr TextureMaker::BuildGridMesh(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    auto mesh = std::make_shared<engine::render::Mesh>();
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const float x0 = static_cast<float>(column) / static_cast<float>(w), x1 = static_cast<float>(column + 1) / static_cast<float>(w);
            const float y0 = static_cast<float>(row) / static_cast<float>(h), y1 = static_cast<float>(row + 1) / static_cast<float>(h);
            const glm::vec2 centre{(x0 + x1) / 2.f, (y0 + y1) / 2.f};
            const glm::vec2 half{x1 - centre.x, y1 - centre.y};
            // Index of the cell's first corner, taken before its four vertices are added.
            const auto o = static_cast<std::uint32_t>(mesh->Vertices().size());
            for (const glm::vec2& p : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)}) {
                mesh->Vertices().push_back({{p.x, p.y, 0.f}, {0.f, 0.f, -1.f}, 0xFFFFFFFFu});
                mesh->Uv(0).push_back(p);
                mesh->Uv(1).push_back(centre);
                mesh->Uv(2).push_back(half);
            }
            // Both triangles run clockwise with y up, which agrees with the vertex normals towards
            // negative z.
            mesh->Indices().insert(mesh->Indices().end(), {o, o + 2, o + 1, o, o + 3, o + 2});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::string TextureMaker::ResultName(int width, int height) {
    return "texture_" + std::to_string(width) + "x" + std::to_string(height);
}

TextureMaker::~TextureMaker() = default;

std::uint32_t TextureMaker::Texture::Pixel(int x, int y) const {
    // Outside the picture reads as transparent black instead of running past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &rgba8[(static_cast<std::size_t>(y) * width + x) * 4];
    // Red ends up in the highest byte: the bytes 1, 2, 3, 4 give 0x01020304.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

TextureMaker& TextureMaker::Setup(int textureWidth, int textureHeight, engine::Color background, int quadWidth, int quadHeight) {
    _width = textureWidth;
    _height = textureHeight;
    // The selection must go before the canvas is freed, or it would dangle; a caller's own target
    // stays selected.
    if (_current == _canvas.get()) _current = nullptr;
    _canvas.reset();
    // An existing grid is kept, so the quad sizes count only when the mesh is first built.
    if (!_quadMesh) _quadMesh = BuildGridMesh(quadWidth, quadHeight);
    _canvas = std::make_unique<RenderTarget>();
    _canvas->width = textureWidth;
    _canvas->height = textureHeight;
    _canvas->background = background;
    _bgColor = background;
    return *this;
}

TextureMaker& TextureMaker::SetMaterial(Material* pencilMaterial) {
    _drawMaterial = pencilMaterial;
    return *this;
}

TextureMaker& TextureMaker::Begin(RenderTarget* rt, bool clear) {
    // Cleared before the checks, so a failed Begin cannot leave later draws going to the previous
    // target.
    _current = nullptr;
    if (!_canvas) {
        engine::log::Error("RenderTExture is not Initialized, call \"Setup\" first");
        return *this;
    }
    if (!_drawMaterial) {
        engine::log::Error("Draw Material is null, call \"SetMaterial\" first");
        return *this;
    }
    // A caller's target is only borrowed and must outlive the drawing and End.
    _current = rt ? rt : _canvas.get();
    return ClearCurrentTarget(clear);
}

TextureMaker& TextureMaker::ClearCurrentTarget(bool clear) {
    if (_current && clear) {
        // Clearing drops the recorded meshes and brings back the background given to Setup;
        // without it, new draws go on top of the old ones.
        _current->painted.Clear();
        _current->background = _bgColor;
    }
    return *this;
}

void TextureMaker::DrawGrid(glm::vec2 move, glm::vec2 scale, engine::render::TextureId texture, engine::Color col) {
    if (!_current || !_drawMaterial || !_quadMesh) return;
    const float w = static_cast<float>(_current->width), h = static_cast<float>(_current->height);
    if (!(w > 0.f) || !(h > 0.f)) return;
    const Material& m = *_drawMaterial;
    // With no texture to sample, the material's own kind is passed over for the flat one.
    const auto kind = texture == engine::render::kNoTexture ? engine::render::VertexKind::Flat : m.kind;
    const std::uint32_t rgba = col.ToRgba32();
    std::vector<engine::render::Vertex> vertices;
    vertices.reserve(_quadMesh->Vertices().size());
    const auto& grid = _quadMesh->Uv(0);
    for (const glm::vec2& g : grid) {
        // The unit square runs up; the target's pixels run down.
        const glm::vec2 at = move + g * scale;
        engine::render::Vertex v;
        // On a 200x100 target, move (0.25, 0.5) and scale (0.5, 0.5) put grid corner (0, 0) at
        // pixel (50, 50) and corner (1, 1) at (150, 0).
        v.x = at.x * w;
        v.y = (1.f - at.y) * h;
        // In mainTextureST x and y scale while z and w offset. The vertical coordinate is flipped
        // like the pixels, so the grid's top edge samples at offset w.
        v.u = m.mainTextureST.z + g.x * m.mainTextureST.x;
        v.v = m.mainTextureST.w + (1.f - g.y) * m.mainTextureST.y;
        v.color = rgba;
        v.kind = kind;
        v.extra[0] = g.x;
        v.extra[1] = g.y;
        v.extra[2] = m.param;
        vertices.push_back(v);
    }
    // The vertices were copied in grid order, so the grid's indices fit them unchanged.
    _current->painted.AddMesh(vertices, _quadMesh->Indices(), texture);
}

TextureMaker& TextureMaker::DrawSprite(const engine::render::Sprite& src, glm::vec2 uv, glm::vec2 scale, engine::Color col) {
    if (!_current || !_drawMaterial) return *this;
    // The material remembers the last draw; UsePostFX reads the texture and colour back from it.
    _drawMaterial->color = col;
    _drawMaterial->mainTexture = src.Texture();
    _drawMaterial->mainTextureST = SpriteExtensions::exGetUvOffset(src);
    DrawGrid(uv, scale, _drawMaterial->mainTexture, col);
    return *this;
}

TextureMaker& TextureMaker::DrawSpriteAt(const engine::render::Sprite& src, glm::ivec2 corner, glm::vec2 scale, engine::Color col) {
    if (!_current) return *this;
    // Turns the pixel corner into a share of the Setup size, with y counted from the bottom: (50,
    // 25) on 200x100 becomes (0.25, 0.25).
    return DrawSprite(src, {static_cast<float>(corner.x) / static_cast<float>(_width), static_cast<float>(corner.y) / static_cast<float>(_height)},
                      scale, col);
}

TextureMaker& TextureMaker::DrawSpriteAt(const engine::render::Sprite& src, glm::ivec2 corner, glm::ivec2 size, engine::Color col) {
    if (!_current) return *this;
    // The type of the third argument decides its meaning: an ivec2 is a size in pixels, a vec2 a
    // share of the picture. The explicit vec2 here selects the other overload; an ivec2 would call
    // this one again.
    return DrawSpriteAt(src, corner, glm::vec2{static_cast<float>(size.x) / static_cast<float>(_width), static_cast<float>(size.y) / static_cast<float>(_height)},
                        col);
}

TextureMaker& TextureMaker::DrawTexture(engine::render::TextureId src, glm::vec2 uv, glm::vec2 scale, engine::Color col) {
    if (!_current || !_drawMaterial) return *this;
    _drawMaterial->color = col;
    _drawMaterial->mainTexture = src;
    // Unlike DrawSprite, this leaves mainTextureST alone, so the part of the texture shown is
    // whatever the material holds.
    DrawGrid(uv, scale, src, col);
    return *this;
}

TextureMaker& TextureMaker::DrawTextureAt(engine::render::TextureId src, glm::ivec2 corner, glm::vec2 scale, engine::Color col) {
    if (!_current) return *this;
    return DrawTexture(src, {static_cast<float>(corner.x) / static_cast<float>(_width), static_cast<float>(corner.y) / static_cast<float>(_height)},
                       scale, col);
}

TextureMaker& TextureMaker::DrawTextureAt(engine::render::TextureId src, glm::ivec2 corner, glm::ivec2 size, engine::Color col) {
    if (!_current) return *this;
    // The pixel size becomes a share, and the vec2 leads to the overload that takes one.
    return DrawTextureAt(src, corner, glm::vec2{static_cast<float>(size.x) / static_cast<float>(_width), static_cast<float>(size.y) / static_cast<float>(_height)},
                         col);
}

TextureMaker& TextureMaker::UsePostFX() {
    // Lays the last used texture, in its last colour, over the whole target.
    if (_current && _drawMaterial) DrawGrid({0.f, 0.f}, {1.f, 1.f}, _drawMaterial->mainTexture, _drawMaterial->color);
    return *this;
}

TextureMaker& TextureMaker::SoftEnd() {
    // Ends drawing without rendering; the recorded meshes stay in the target, and Begin without
    // clearing can add to them.
    _current = nullptr;
    return *this;
}

TextureMaker& TextureMaker::End() {
    // After SoftEnd nothing is selected, so the canvas is rendered; a caller's target is rendered
    // only while still selected.
    RenderTarget* target = _current ? _current : _canvas.get();
    // The previous result goes first, so pointers into it or its sprite are invalid from here on,
    // even if this render fails.
    _result.reset();
    if (target) {
        auto result = std::make_unique<Texture>();
        result->name = ResultName(target->width, target->height);
        result->width = target->width;
        result->height = target->height;
        if (!_renderer) {
            engine::log::Error("TEXTURE MAKER :: nothing to draw " + result->name + " with; no result");
        } else if (_renderer->RenderToPixels(target->painted, {target->width, target->height}, target->background, result->rgba8)) {
            // A sprite of the whole picture, so that images can show it; the atlas keeps a gap
            // round it against filtering.
            result->atlas = std::make_unique<engine::render::SpriteAtlas>(target->width + 4, target->height + 4);
            // If the atlas has no room, the result still holds its pixels but gets no sprite.
            if (engine::render::Sprite* sprite = result->atlas->Add(result->name, target->width, target->height)) {
                const std::size_t stride = static_cast<std::size_t>(target->width) * 4;
                // Copied row by row, because the atlas is wider than the picture and its rows do
                // not follow each other without a gap.
                for (int y = 0; y < target->height; ++y)
                    std::copy_n(&result->rgba8[static_cast<std::size_t>(y) * stride], stride, result->atlas->Pixel(*sprite, 0, y));
                // Must follow the copy, so that the renderer receives the finished pixels.
                result->atlas->Upload(*_renderer);
                result->sprite = sprite;
            }
            // Reached only after a successful render; otherwise the result stays empty.
            _result = std::move(result);
        }
    }
    SoftEnd();
    if (_drawMaterial) {
        // The material outlives this picture, so it lets go of the texture and returns to showing
        // a whole one, with scale 1 and offset 0.
        _drawMaterial->mainTexture = engine::render::kNoTexture;
        _drawMaterial->mainTextureST = {1.f, 1.f, 0.f, 0.f};
    }
    // Comes after SoftEnd, so the selection no longer points at the canvas being freed.
    _canvas.reset();
    return *this;
}

}  // namespace campfire
