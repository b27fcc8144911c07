#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/math/ColorGradient.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/TextureId.h"

namespace engine::render {

class Font;
class LaidOutText;
struct StyledText;

// How the renderer colours a vertex's triangle.
enum class VertexKind : std::uint8_t {
    Textured = 0,  // colour times the command's texture
    Text = 1,      // distance-field glyph from the command's font atlas (u, v in atlas pixels)
    Flat = 2,      // colour only
    // Textured, brightened by a soft diagonal band: extra is the vertex's place in the image
    // (0..1 from its bottom-left corner) and the band's progress across it (0 and 1 are off it).
    Glow = 3,
    // Textured, shaded top to bottom over the whole frame as one piece (a nine-sliced sprite
    // too): extra is the vertex's place in the frame (0..1 from its bottom-left corner) and how
    // strongly it is shaded (0: not at all).
    Framed = 4,
};

// Canvas pixels (origin top-left, y down), texture coordinates, colour as 0xRRGGBBAA
// (Color::ToRgba32), straight alpha, and three values the vertex's kind may read.
struct Vertex {
    float x = 0.f, y = 0.f;
    float u = 0.f, v = 0.f;
    std::uint32_t color = 0xFFFFFFFFu;
    VertexKind kind = VertexKind::Textured;
    std::uint8_t padding[3] = {0, 0, 0};
    float extra[3] = {0.f, 0.f, 0.f};
};

enum class DrawMode : std::uint8_t {
    Geometry,  // vertex colour times the texture (white when kNoTexture)
    Text,      // distance-field glyphs from `font`'s atlas; u, v are atlas pixels, not 0..1
};

// One draw call: a run of indices sharing texture, font and clip. Sprites, flat shapes and
// text mix in one command (each vertex says how it is coloured), so a window of panels and
// labels from one atlas is one draw call. `mode` is what the run began with.
struct DrawCommand {
    DrawMode mode = DrawMode::Geometry;
    TextureId texture = kNoTexture;
    const Font* font = nullptr;  // Text only; must outlive the Submit of this list
    bool clipped = false;
    Rect clip;  // canvas pixels, when clipped
    StencilState stencil;    // off unless a stencil mask draws
    bool colorWrite = true;  // false: touches only the stencil
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

// A frame's 2D geometry in submission order. An addition joins the last command when the clip
// is the same and it needs no other texture or font than the command's: flat shapes join any
// command, text any command of its font (or of none yet), a sprite a command of its texture.
class DrawList {
public:
    void Clear();

    void AddRect(const Rect& rect, Color color);
    // uvRect: texture coordinates 0..1, (x, y) at the rect's top-left.
    void AddImage(const Rect& rect, const Rect& uvRect, TextureId texture, Color color = Color::White());
    // Indices are relative to `vertices` (0 = its first vertex). Bad indices drop the mesh.
    // Without a texture the vertices are drawn flat.
    void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                 TextureId texture = kNoTexture);

    // Maps everything added from now on (scaled or turned elements); the identity by default and
    // after Clear. Clip rects stay in canvas pixels.
    void SetTransform(const Affine2D& transform) { _transform = transform; }
    const Affine2D& CurrentTransform() const { return _transform; }

    // Clips what follows to the rect, intersected with the clip already in force.
    void PushClip(const Rect& rect);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    const Rect& CurrentClip() const;  // meaningful only when HasClip()

    // The stencil test and colour writing of what follows (stencil masks); off and on by
    // default and after Clear. A change starts a new command.
    void SetStencil(const StencilState& stencil, bool colorWrite = true);
    void ResetStencil() { SetStencil({}, true); }

    // Lays out UTF-8 text with its top edge at position.y. position.x is the left edge, the
    // centre or the right edge of every line, as `align` says. maxWidth > 0 wraps at spaces
    // (or inside a word longer than a line); '\n' always breaks. Returns the laid-out size.
    glm::vec2 AddText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize, Color color,
                      TextAlign align = TextAlign::Left, float maxWidth = 0.f);
    // The size AddText would fill: widest line by line count times the line height.
    static glm::vec2 MeasureText(const Font& font, std::string_view utf8, float pixelSize, float maxWidth = 0.f);

    // Text in per-character colours and sizes, laid out as AddText does; lines are as tall as
    // their largest character. Only the first `maxVisible` characters (line breaks not
    // counted) are drawn, the layout stays that of the whole text. `alpha` fades every colour.
    // With boxHeight > 0 the block is placed verticalAlign (0 top .. 1 bottom) of the way down
    // a box that tall starting at position.y, from one layout pass. Bold runs take `bold` when given.
    // A gradient tints the four corners of every glyph over its own colour.
    glm::vec2 AddStyledText(const Font& font, const StyledText& text, glm::vec2 position, TextAlign align = TextAlign::Left,
                            float maxWidth = 0.f, std::size_t maxVisible = static_cast<std::size_t>(-1), float alpha = 1.f,
                            float boxHeight = 0.f, float verticalAlign = 0.f, const Font* bold = nullptr,
                            const ColorGradient* gradient = nullptr);
    static glm::vec2 MeasureStyledText(const Font& font, const StyledText& text, float maxWidth = 0.f, const Font* bold = nullptr);
    // The same from a text laid out before (for `font`): what a label that did not change draws.
    glm::vec2 AddStyledText(const Font& font, const LaidOutText& text, glm::vec2 position, TextAlign align = TextAlign::Left,
                            std::size_t maxVisible = static_cast<std::size_t>(-1), float alpha = 1.f, float boxHeight = 0.f,
                            float verticalAlign = 0.f, const ColorGradient* gradient = nullptr);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    bool Empty() const { return _commands.empty(); }

private:
    DrawCommand& CommandFor(DrawMode mode, TextureId texture, const Font* font);
    void AddQuad(const Rect& rect, const Rect& uv, std::uint32_t color, VertexKind kind);
    // Corners top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Rect& rect, const Rect& uv, const std::uint32_t (&corners)[4], VertexKind kind);
    bool ClippedAway(const Rect& rect) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawCommand> _commands;
    std::vector<Rect> _clips;
    Affine2D _transform;
    StencilState _stencil;
    bool _colorWrite = true;
};

}  // namespace engine::render
