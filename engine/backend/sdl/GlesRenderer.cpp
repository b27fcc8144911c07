/*
 * Draws canvas draw lists with OpenGL ES into an off-screen framebuffer and copies that to the
 * window at the end of the frame. After Init(), a frame is BeginFrame(), some Submit() calls and
 * EndFrame(); when BeginFrame() has to skip the frame, _inFrame stays false and the other two
 * return at once. Submit() and RenderToPixels() share Draw(), which expects its caller to have set
 * target, viewport and blending. Colour is premultiplied by alpha from texture upload to
 * framebuffer. The off-screen target outlives the swap, which is what Screenshot() reads.
 */
#include "engine/backend/sdl/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlStencil.h"
#include "engine/backend/sdl/GlesWorld.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PngWriter.h"

namespace engine::sdl {
namespace {

using render::DrawCommand;
using render::DrawMode;
using render::TextureId;
using render::Vertex;

// The colour arrives as the bytes of a little-endian 0xRRGGBBAA, i.e. A, B, G, R.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_kind;
layout(location = 4) in vec3 a_extra;
uniform vec2 u_canvasToClip;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_extra;
flat out float v_kind;
void main() {
    v_uv = a_uv;
    v_extra = a_extra;
    vec4 c = a_color.abgr;
    v_color = vec4(c.rgb * c.a, c.a);
    v_kind = a_kind;
    gl_Position = vec4(a_position * u_canvasToClip + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// One program for sprites, flat shapes and text, so that they batch together; each vertex
// says which it is (VertexKind). Text: atlas distances are 0.5 on the outline, higher inside;
// the edge is smoothed over about one screen pixel whatever the size. Text uv is in atlas
// pixels, so the atlas may grow between the draw list being built and drawn.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_font;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_extra;
flat in float v_kind;
out vec4 o_color;
void main() {
    vec4 sprite = texture(u_texture, v_uv);
    float d = texture(u_font, v_uv / vec2(textureSize(u_font, 0))).r;
    float w = max(fwidth(d) * 0.6, 1.0 / 255.0);
    float glyph = smoothstep(0.5 - w, 0.5 + w, d);
    if (v_kind < 0.5) o_color = sprite * v_color;
    else if (v_kind < 1.5) o_color = v_color * glyph;
    else if (v_kind < 2.5) o_color = v_color;
    else if (v_kind < 3.5) {
        // The band runs along the rising diagonal, from past the lower-left corner at
        // progress 0 to past the upper-right one at 1.
        o_color = sprite * v_color;
        float along = (v_extra.x + v_extra.y) * 0.5;
        float band = 1.0 - smoothstep(0.0, 0.14, abs(along - mix(-0.3, 1.3, v_extra.z)));
        o_color.rgb = min(o_color.rgb + band * 0.45 * o_color.a, vec3(o_color.a));
    } else {
        o_color = sprite * v_color;
        o_color.rgb = clamp(o_color.rgb * (1.0 + v_extra.z * (v_extra.y - 0.5)), vec3(0.0), vec3(o_color.a));
    }
}
)";

// The blend function expects colour already multiplied by alpha, and linear filtering then does
// not bleed the colour of transparent texels into edges. Adding 127 rounds to the nearest: 200 at
// alpha 128 gives (25600 + 127) / 255 = 100. `rgba` must hold width × height × 4 bytes; it is
// copied, not changed.
std::vector<std::uint8_t> Premultiplied(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> out(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        const unsigned a = out[i + 3];
        for (int c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((out[i + c] * a + 127) / 255);
    }
    return out;
}

// Acts on the texture bound to the active unit. The minifying filter must be set because GL's
// default one wants mipmaps, and a texture without them would be incomplete and sample as black.
void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The vertex layout, for vertices starting `base` bytes into the bound buffer.
void PointAttributes(std::size_t base) {
    // With a buffer bound, GL takes the pointer argument as a byte offset into it.
    const auto at = [base](std::size_t field) { return reinterpret_cast<void*>(base + field); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    // Not normalised, unlike the colour: the shader compares the kind with 0.5, 1.5 and so on, so
    // a byte of 2 must arrive as 2.0 and not as 2/255.
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, kind)));
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, extra)));
}

}  // namespace

GlesRenderer::GlesRenderer(SdlWindow& window) : _window(window) {}

// Release() asks the window whether it is open, so the window must outlive the renderer.
GlesRenderer::~GlesRenderer() { Release(); }

// Does nothing when already set up. A failure on the way releases what was made, so Init() can be
// called again later. The window's GL context must be current.
bool GlesRenderer::Init() {
    if (_ready) return true;
    if (!_window.IsOpen()) {
        log::Error("RENDER :: no window to draw in");
        return false;
    }
    log::Info(std::string("RENDER :: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    _program.handle = GlProgram::Link(kVertexShader, kFragmentShader, "shader", "shader program");
    if (!_program.handle) {
        Release();
        return false;
    }
    _program.canvasToClip = glGetUniformLocation(_program.handle, "u_canvasToClip");
    _program.texture = glGetUniformLocation(_program.handle, "u_texture");
    _program.font = glGetUniformLocation(_program.handle, "u_font");
    glUseProgram(_program.handle);
    // The sampler units are part of the program's state, so setting them once is enough. Draw()
    // must bind to the same units: the sprite texture to 0, the font atlas to 1.
    glUniform1i(_program.texture, 0);
    glUniform1i(_program.font, 1);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    // The vertex array remembers which attributes are enabled, so Draw() only has to point them at
    // new data.
    for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
    PointAttributes(0);
    glBindVertexArray(0);

    // One white texel is bound wherever a command has no texture or no atlas: multiplied by white,
    // the vertex colour comes out unchanged.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    SetSampling(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    _ready = glGetError() == GL_NO_ERROR;
    if (!_ready) {
        log::Error("RENDER :: OpenGL ES setup failed");
        Release();
    }
    return _ready;
}

// Brings every handle back to zero whether or not the context still exists, so Init() can build it
// all again. The render texture names and the id counter are kept: ids handed out for names stay
// good, and a new texture does not get the id of a lost one.
void GlesRenderer::Release() {
    // Without a window the context, and every GL object with it, is already gone.
    if (_window.IsOpen()) {
        for (auto& [id, texture] : _textures) glDeleteTextures(1, &texture.handle);
        for (auto& [id, atlas] : _atlases) glDeleteTextures(1, &atlas.handle);
        if (_white) glDeleteTextures(1, &_white);
        if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
        if (_stencilBuffer) glDeleteRenderbuffers(1, &_stencilBuffer);
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
        if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
        if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
        if (_program.handle) glDeleteProgram(_program.handle);
        _vertexStream.Release();
        _indexStream.Release();
    }
    _textures.clear();
    _atlases.clear();
    _white = _colorBuffer = _stencilBuffer = _framebuffer = _vertexBuffer = _indexBuffer = _vertexArray = 0;
    // Needed for the closed window, where the streams still hold names from a context that is
    // gone; after their Release() it changes nothing.
    _vertexStream.Forget();
    _indexStream.Forget();
    _program = {};
    _targetSize = {0, 0};
    _ready = false;
    _hasFrame = false;
}

glm::ivec2 GlesRenderer::ViewportSize() const { return _window.DrawableSize(); }

// Makes the off-screen target match `size`, and returns at once when it already does. A new size
// gives the same renderbuffers new storage. False means there is nothing to draw into, as with the
// zero size of a minimised window.
bool GlesRenderer::EnsureTarget(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (_framebuffer && size == _targetSize) return true;
    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    if (!_colorBuffer) glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    if (!_stencilBuffer) glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("RENDER :: offscreen target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   " is incomplete");
        // No valid size equals 0 × 0, so the next frame tries again instead of taking the early
        // return above.
        _targetSize = {0, 0};
        return false;
    }
    _targetSize = size;
    // New storage has no defined content, so Screenshot() must refuse until a frame has been
    // finished in it.
    _hasFrame = false;
    return true;
}

void GlesRenderer::BeginFrame(Color clear) {
    _current = {};
    _inFrame = false;
    // The streams move on even when the frame is skipped, because RenderToPixels() writes through
    // them outside a frame too.
    _vertexStream.NewFrame();
    _indexStream.NewFrame();
    if (!_ready || !EnsureTarget(ViewportSize())) return;  // minimised or broken: skip the frame
    _inFrame = true;
    _space = render::ReferenceSpace::ForFramebuffer(_targetSize.x, _targetSize.y);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _targetSize.x, _targetSize.y);
    // The scissor limits glClear as well as drawing; left on from an earlier clip, it would keep
    // the rest of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // The last stencil state may have left a narrower write mask, and bits outside the mask would
    // survive the clear.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Sources come premultiplied: half-transparent red arrives as (0.5, 0, 0, 0.5) and is added to
    // half of what lies beneath. A source factor of GL_SRC_ALPHA would apply alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

// Returns the GL texture for the font's atlas, uploading it only when the font's version has moved
// on since the last upload. Returns 0 when the font has no pixels or fewer than its size calls
// for; Draw() then falls back to white. It binds to the active unit, so it has to run before
// Draw() binds the textures of a command.
unsigned GlesRenderer::AtlasFor(const render::Font& font) {
    Atlas& atlas = _atlases[font.Id()];
    if (atlas.handle && atlas.version == font.AtlasVersion()) return atlas.handle;
    const int width = font.AtlasWidth();
    const int height = font.AtlasHeight();
    if (width <= 0 || height <= 0 || font.AtlasPixels().size() < static_cast<std::size_t>(width) * height) return 0;
    if (!atlas.handle) {
        glGenTextures(1, &atlas.handle);
        glBindTexture(GL_TEXTURE_2D, atlas.handle);
        SetSampling(GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, atlas.handle);
    // Rows are one byte per pixel with no padding. At GL's default alignment of 4, an atlas 510
    // wide would be read as if its rows were 512 bytes apart and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An atlas of the same size is rewritten in place; another size needs new storage, under the
    // same handle.
    if (width == atlas.width && height == atlas.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, font.AtlasPixels().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, font.AtlasPixels().data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas.width = width;
    atlas.height = height;
    atlas.version = font.AtlasVersion();
    return atlas.handle;
}

void GlesRenderer::ApplyClip(const DrawCommand& command, float scale, int targetHeight) {
    if (!command.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Canvas y runs down, GL's up.
    const auto left = static_cast<GLint>(std::lround(command.clip.x * scale));
    // The edges are rounded, not the width, so two clips that meet at one canvas coordinate also
    // meet at the same pixel, without gap or overlap.
    const auto right = static_cast<GLint>(std::lround(command.clip.Right() * scale));
    const auto top = static_cast<GLint>(std::lround(command.clip.y * scale));
    const auto bottom = static_cast<GLint>(std::lround(command.clip.Bottom() * scale));
    glEnable(GL_SCISSOR_TEST);
    // With a scale of 1.5 and a target 1080 high, a clip from y 100 to 300 covers rows 150 to 450
    // from the top, so the scissor starts at 1080 - 450 = 630 and is 300 high. GL rejects a
    // negative size and would keep the old scissor, so an inverted clip becomes an empty one.
    glScissor(left, targetHeight - bottom, std::max(0, right - left), std::max(0, bottom - top));
}

namespace {

// With colour writes off, a command changes only the stencil, which lets it shape a mask for later
// commands without being seen.
void ApplyStencil(const DrawCommand& command) {
    const GLboolean colour = command.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
    GlStencil::Apply(command.stencil);
}

}  // namespace

// The counters grow only for lists that are really drawn: empty lists and those outside a frame
// are left out.
void GlesRenderer::Submit(const render::DrawList& list) {
    if (!_inFrame || list.Empty()) return;
    ++_current.drawLists;
    _current.vertices += list.Vertices().size();
    _current.indices += list.Indices().size();
    Draw(list, _space.canvasSize, _space.scale, _targetSize.y);
}

// Draws one list into the bound framebuffer. `canvasSize` maps positions to clip space, while
// `scale` (pixels per canvas unit) and `targetHeight` serve only the clip rectangles, which GL
// wants in pixels. The list's commands are drawn in order, so later ones cover earlier ones.
void GlesRenderer::Draw(const render::DrawList& list, glm::vec2 canvasSize, float scale, int targetHeight) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    // Has to come before the index write: the index buffer binding belongs to the bound vertex
    // array, and so do the attribute pointers set below.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // After the lists drawn before it this frame, in storage kept from frame to frame.
    PointAttributes(_vertexStream.Write(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(Vertex), sizeof(Vertex)));
    // Indices count from the list's own first vertex. They need no shifting, since the attributes
    // now start where this list's vertices went; only the place of the indices has to be added to
    // each draw.
    const std::size_t firstIndexByte =
        _indexStream.Write(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(std::uint32_t), sizeof(std::uint32_t));

    // The shader adds (-1, 1) after this scale. On a 1920 × 1080 canvas, the point (960, 270)
    // becomes (1 - 1, -0.5 + 1) = (0, 0.5): the middle across, a quarter of the way down.
    const float toClip[2] = {2.f / canvasSize.x, -2.f / canvasSize.y};
    glUseProgram(_program.handle);
    glUniform2fv(_program.canvasToClip, 1, toClip);
    for (const DrawCommand& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        GLuint texture = _white;
        GLuint atlas = _white;
        // The assignment inside the test is meant. With no usable atlas, the white texel reads as
        // distance 1, inside the outline everywhere, so the text shows as solid boxes.
        if (command.font && !(atlas = AtlasFor(*command.font))) atlas = _white;
        if (command.texture != render::kNoTexture) {
            auto found = _textures.find(command.texture);
            // Named render textures and uploaded ones take their ids from one counter, so an id is
            // in one map at most. The world is asked for the handle at each draw; no copy is kept
            // here.
            if (auto named = _renderTextureNames.find(command.texture); named != _renderTextureNames.end()) {
                // Nothing until the world has drawn it (its first frame, a camera still off).
                texture = _world ? _world->TargetTexture(named->second) : 0u;
                if (!texture) continue;
            } else if (found != _textures.end()) {
                texture = found->second.handle;
            } else if (_reportedMissing.insert(command.texture).second) {
                // The insertion succeeds only the first time, so each missing id is logged once
                // and not every frame. The white texel stays in place either way.
                log::Warning("RENDER :: texture " + std::to_string(command.texture) + " does not exist; drawn white");
            }
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, atlas);
        // Unit 0 is made active last, because AtlasFor() and the texture uploads bind to whichever
        // unit is active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        ApplyClip(command, scale, targetHeight);
        ApplyStencil(command);
        // GL wants the start in bytes: with the list's indices at byte 1200, a command whose first
        // index is 6 starts at 1200 + 6 × 4 = 1224.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndexByte + static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
        ++_current.drawCalls;
    }
    // The stencil test and colour mask of the last command must not reach what is drawn next, and
    // the colour mask would also block the next clear. The scissor stays as that command left it,
    // so callers turn it off themselves.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

void GlesRenderer::EndFrame() {
    if (!_inFrame) return;
    _inFrame = false;
    glDisable(GL_SCISSOR_TEST);  // the scissor would cut the copy too
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A copy between equal sizes, so no filtering is needed. It leaves the off-screen colours as
    // they were, which is why _hasFrame can be set after the swap.
    glBlitFramebuffer(0, 0, _targetSize.x, _targetSize.y, 0, 0, _targetSize.x, _targetSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _window.SwapBuffers();
    _hasFrame = true;
    // Published only here, so a skipped frame leaves the counts of the last finished one.
    _last = _current;
    // Reading the error also clears it, so that a later Screenshot() or RenderToPixels() does not
    // take it for its own.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log::Warning("RENDER :: OpenGL error " + std::to_string(error) + " during the frame");
}

// Takes rows of RGBA bytes with straight alpha and uploads a premultiplied copy. The id returned
// is the renderer's own number, not the GL handle; on bad input or before Init() it is kNoTexture.
TextureId GlesRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba8) {
    if (!_ready || width <= 0 || height <= 0 || rgba8 == nullptr) {
        log::Error("RENDER :: texture of " + std::to_string(width) + "x" + std::to_string(height) + " not created");
        return render::kNoTexture;
    }
    Texture texture{0, width, height};
    glGenTextures(1, &texture.handle);
    glBindTexture(GL_TEXTURE_2D, texture.handle);
    SetSampling(GL_LINEAR);
    const auto pixels = Premultiplied(width, height, rgba8);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const TextureId id = _nextTexture++;
    _textures[id] = texture;
    return id;
}

// Replaces the whole image, and the id stays the same even when the size changes. An unknown id,
// or one that came from RenderTexture(), gives false.
bool GlesRenderer::UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba8) {
    auto found = _textures.find(id);
    if (found == _textures.end() || width <= 0 || height <= 0 || rgba8 == nullptr) return false;
    Texture& texture = found->second;
    glBindTexture(GL_TEXTURE_2D, texture.handle);
    const auto pixels = Premultiplied(width, height, rgba8);
    if (width == texture.width && height == texture.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        texture.width = width;
        texture.height = height;
    }
    return true;
}

// An id still used by a draw list after this is drawn white, with one warning.
void GlesRenderer::DestroyTexture(TextureId id) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return;
    glDeleteTextures(1, &found->second.handle);
    _textures.erase(found);
}

// Gives a name a lasting id without touching GL, so it can be asked for before the world has drawn
// such a target. The same name gets the same id. One map serves this lookup, the other leads
// Draw() from the id back to the name.
render::TextureId GlesRenderer::RenderTexture(std::string_view name) {
    if (name.empty()) return render::kNoTexture;
    auto it = _renderTextureIds.find(name);
    if (it != _renderTextureIds.end()) return it->second;
    const render::TextureId id = _nextTexture++;
    _renderTextureIds.emplace(std::string(name), id);
    _renderTextureNames.emplace(id, std::string(name));
    return id;
}

// Draws a list into a temporary target at one pixel per canvas unit and returns it as rows from
// the top down with straight alpha. It can be called inside a frame or between frames; on failure
// `rgba8` is left as it was. Sides of up to 8192 pixels are accepted.
bool GlesRenderer::RenderToPixels(const render::DrawList& list, glm::ivec2 size, Color clear, std::vector<std::uint8_t>& rgba8) {
    if (!_ready || size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192) {
        log::Error("RENDER :: no off-screen target of " + std::to_string(size.x) + "x" + std::to_string(size.y));
        return false;
    }
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetSampling(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<std::uint8_t> pixels;
    if (ok) {
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);  // premultiplied
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Goes to Draw() directly because Submit() would refuse outside a frame and would use the
        // window's canvas size and scale.
        if (!list.Empty()) Draw(list, glm::vec2(size), 1.f, size.y);
        glDisable(GL_SCISSOR_TEST);
        pixels.resize(static_cast<std::size_t>(size.x) * size.y * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        ok = glGetError() == GL_NO_ERROR;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &texture);
    if (_inFrame) {  // back to the frame being drawn
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        // Blending and the disabled tests were set just as BeginFrame() sets them, so only the
        // target and the viewport have to be put back.
        glViewport(0, 0, _targetSize.x, _targetSize.y);
    }
    if (!ok) {
        log::Error("RENDER :: drawing off screen failed");
        return false;
    }
    // GL rows run bottom-up and hold premultiplied colour: turn both round.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    rgba8.resize(pixels.size());
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(size.y - 1 - y) * stride], stride, &rgba8[static_cast<std::size_t>(y) * stride]);
    // Undoes the premultiplying: 100 at alpha 128 gives (25500 + 64) / 128 = 199, one less than
    // the 200 it may have come from, as bytes lose a little on the way. The limit of 255 catches a
    // colour rounded above its alpha, such as 129 at 128, which would give 257. Alpha 0 holds no
    // colour to recover and would divide by zero.
    for (std::size_t i = 0; i < rgba8.size(); i += 4) {
        const unsigned a = rgba8[i + 3];
        for (int c = 0; c < 3; ++c)
            rgba8[i + c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (rgba8[i + c] * 255u + a / 2) / a));
    }
    return true;
}

// Works only between frames, once one has been finished at the present size. It reads the
// off-screen target, since the window's own buffer has no defined content after a swap.
bool GlesRenderer::Screenshot(const std::filesystem::path& pngPath) {
    if (!_hasFrame || _inFrame) {
        log::Error("RENDER :: no finished frame to take a screenshot of (" + pngPath.string() + ")");
        return false;
    }
    const int width = _targetSize.x, height = _targetSize.y;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(stride * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        log::Error("RENDER :: reading the frame back failed");
        return false;
    }
    // GL rows run bottom-up; PNG top-down. The screen is opaque whatever alpha the target kept.
    std::vector<std::uint8_t> image(pixels.size());
    // Row 0 of the image is the last row read: with a height of 4, rows 0 to 3 come from rows 3 to
    // 0.
    for (int y = 0; y < height; ++y) {
        std::copy_n(&pixels[static_cast<std::size_t>(height - 1 - y) * stride], stride,
                    &image[static_cast<std::size_t>(y) * stride]);
    }
    for (std::size_t i = 3; i < image.size(); i += 4) image[i] = 255;
    if (!render::PngWriter::Write(pngPath, width, height, image.data(), stride)) return false;
    log::Info("RENDER :: screenshot " + pngPath.string());
    return true;
}

}  // namespace engine::sdl
