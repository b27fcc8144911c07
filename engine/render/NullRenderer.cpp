/*
 * Stands in for a drawing renderer in two separate ways. The frame path takes draw lists between
 * BeginFrame and EndFrame, counts them and keeps their commands, publishing the result when the
 * frame ends. RenderToPixels needs no open frame: it rasterises one list on the CPU into a buffer
 * of its own, touching no frame counters. Both consult the same texture table, so a texture must
 * be created before a list that uses it is submitted or painted.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine::render {

void NullRenderer::BeginFrame(Color clear) {
    _clear = clear;
    // Only the running frame is reset; the last finished frame's statistics and commands stay
    // readable until EndFrame replaces them.
    _current = {};
    _commands.clear();
    _inFrame = true;
}

void NullRenderer::Submit(const DrawList& list) {
    if (!_inFrame) {
        log::Warning("RENDER :: Submit outside BeginFrame/EndFrame; ignored");
        return;
    }
    ++_current.drawLists;
    for (const DrawCommand& command : list.Commands()) {
        // An empty command is neither counted nor kept, so LastCommands can be shorter than the
        // submitted lists.
        if (command.indexCount == 0) continue;
        ++_current.drawCalls;
        _commands.push_back(command);
        // Flat geometry without a texture is not counted here. The total runs on across frames, as
        // BeginFrame does not reset it.
        if (command.mode == DrawMode::Geometry && command.texture != kNoTexture && !HasTexture(command.texture))
            ++_unknownTextureDraws;
    }
    _current.vertices += list.Vertices().size();
    _current.indices += list.Indices().size();
}

void NullRenderer::EndFrame() {
    if (!_inFrame) return;
    _inFrame = false;
    _last = _current;
    // Swapping passes the older buffer back for reuse; its stale commands are cleared by the next
    // BeginFrame.
    _lastCommands.swap(_commands);
    ++_frames;
}

TextureId NullRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba8) {
    if (width <= 0 || height <= 0 || rgba8 == nullptr) {
        log::Error("RENDER :: texture of " + std::to_string(width) + "x" + std::to_string(height) + " not created");
        return kNoTexture;
    }
    // Ids count up from the initial 1 and a destroyed texture's id is not handed out again, so a
    // stale id stays detectable.
    const TextureId id = _nextId++;
    // Widened before multiplying, so large sizes do not overflow int. At four bytes per pixel, a
    // 4x2 image copies 32 bytes.
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    _textures[id] = {{width, height}, std::vector<std::uint8_t>(rgba8, rgba8 + bytes)};
    return id;
}

bool NullRenderer::UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba8) {
    auto found = _textures.find(id);
    if (found == _textures.end() || width <= 0 || height <= 0 || rgba8 == nullptr) return false;
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Replaces size and pixels together, so the new image may have other dimensions under the same
    // id.
    found->second = {{width, height}, std::vector<std::uint8_t>(rgba8, rgba8 + bytes)};
    return true;
}

void NullRenderer::DestroyTexture(TextureId id) { _textures.erase(id); }

glm::ivec2 NullRenderer::TextureSize(TextureId id) const {
    auto found = _textures.find(id);
    return found == _textures.end() ? glm::ivec2{0, 0} : found->second.size;
}

namespace {

// A colour whose channels are already multiplied by its alpha, the form in which the painter
// blends.
struct Premultiplied {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

// Unpacks red from the top byte down to alpha in the lowest. 0xFF000080 gives alpha 128/255, about
// 0.502, and red 1 * 0.502.
Premultiplied FromRgba32(std::uint32_t c) {
    const float r = static_cast<float>(c >> 24 & 0xFF) / 255.f, g = static_cast<float>(c >> 16 & 0xFF) / 255.f;
    const float b = static_cast<float>(c >> 8 & 0xFF) / 255.f, a = static_cast<float>(c & 0xFF) / 255.f;
    return {r * a, g * a, b * a, a};
}

bool StencilPasses(const StencilState& s, std::uint8_t value) {
    using C = StencilState::Compare;
    // Both sides are masked, and the reference is the left operand: Less passes when the reference
    // is below the stored value. With read mask 0x0F, reference 0x12 equals stored 0x32, as both
    // become 2.
    const int ref = s.reference & s.readMask, v = value & s.readMask;
    switch (s.compare) {
        case C::Always: return true;
        case C::Never: return false;
        case C::Equal: return ref == v;
        case C::NotEqual: return ref != v;
        case C::Less: return ref < v;
        case C::LessEqual: return ref <= v;
        case C::Greater: return ref > v;
        case C::GreaterEqual: return ref >= v;
    }
    return false;
}

// GL's pass operation, through the write mask (increment and decrement saturate).
void StencilWrite(const StencilState& s, std::uint8_t& value) {
    using O = StencilState::Op;
    int next = value;
    switch (s.pass) {
        case O::Keep: return;
        case O::Zero: next = 0; break;
        case O::Replace: next = s.reference & 0xFF; break;
        case O::Increment: next = std::min(255, next + 1); break;
        case O::Decrement: next = std::max(0, next - 1); break;
        case O::Invert: next = ~next & 0xFF; break;
    }
    // Bits outside the write mask keep their old value: stored 0xF0, next 0x05 and mask 0x03 give
    // 0xF1.
    value = static_cast<std::uint8_t>((value & ~s.writeMask) | (next & s.writeMask));
}

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a to b the
// point lies. For (0,0), (4,0), (0,4) it is 16.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

bool NullRenderer::RenderToPixels(const DrawList& list, glm::ivec2 size, Color clear, std::vector<std::uint8_t>& rgba8) {
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192) {
        log::Error("RENDER :: no off-screen target of " + std::to_string(size.x) + "x" + std::to_string(size.y));
        return false;
    }
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // The clear colour is premultiplied too, so it can be blended over like any other destination
    // pixel.
    std::vector<Premultiplied> target(count, {clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a});
    std::vector<std::uint8_t> stencil(count, 0);
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCommand& command : list.Commands()) {
        // Stays null for an unknown texture, and the triangles are then painted in their vertex
        // colour alone.
        const Texture* texture = nullptr;
        if (command.texture != kNoTexture)
            if (auto found = _textures.find(command.texture); found != _textures.end()) texture = &found->second;
        int clipX0 = 0, clipY0 = 0, clipX1 = size.x, clipY1 = size.y;
        if (command.clipped) {
            // Rounds the clip outwards to whole pixels: a span from 2.3 to 5.1 covers columns 2 to
            // 5, the upper bound being exclusive.
            clipX0 = std::max(clipX0, static_cast<int>(std::floor(command.clip.x)));
            clipY0 = std::max(clipY0, static_cast<int>(std::floor(command.clip.y)));
            clipX1 = std::min(clipX1, static_cast<int>(std::ceil(command.clip.Right())));
            clipY1 = std::min(clipY1, static_cast<int>(std::ceil(command.clip.Bottom())));
        }
        // Steps by whole triangles and ignores leftover indices, so 7 indices paint two triangles.
        for (std::uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            const Vertex* v[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
            // The first vertex speaks for the whole triangle, here for its kind and below for its
            // colour.
            if (v[0]->kind == VertexKind::Text) continue;
            const glm::vec2 p0{v[0]->x, v[0]->y}, p1{v[1]->x, v[1]->y}, p2{v[2]->x, v[2]->y};
            const float area = Edge(p0, p1, p2);
            // The weights below divide by this area, so a collapsed triangle or one with
            // non-finite corners is skipped.
            if (area == 0.f || !std::isfinite(area)) continue;
            const int x0 = std::max(clipX0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
            const int x1 = std::min(clipX1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
            const int y0 = std::max(clipY0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
            const int y1 = std::min(clipY1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
            const Premultiplied colour = FromRgba32(v[0]->color);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    // Samples at the pixel's centre, hence the half.
                    const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    // Barycentric weights. Dividing by the signed area makes them positive inside
                    // for either winding, so both faces are painted.
                    const float w0 = Edge(p1, p2, p) / area, w1 = Edge(p2, p0, p) / area, w2 = Edge(p0, p1, p) / area;
                    if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
                    const std::size_t at = static_cast<std::size_t>(y) * size.x + x;
                    // Runs before the colour-write test, so a command with colour off can still
                    // shape the stencil for later ones. A pixel that fails the test leaves the
                    // stencil unchanged.
                    if (command.stencil.enabled) {
                        if (!StencilPasses(command.stencil, stencil[at])) continue;
                        StencilWrite(command.stencil, stencil[at]);
                    }
                    if (!command.colorWrite) continue;
                    Premultiplied src = colour;
                    if (texture && v[0]->kind != VertexKind::Flat) {
                        const float u = w0 * v[0]->u + w1 * v[1]->u + w2 * v[2]->u;
                        const float t = w0 * v[0]->v + w1 * v[1]->v + w2 * v[2]->v;
                        // Clamping keeps edge coordinates inside the image: on a texture 4 wide, u
                        // = 1 gives 4 and becomes column 3.
                        const int tx = std::clamp(static_cast<int>(u * static_cast<float>(texture->size.x)), 0, texture->size.x - 1);
                        const int ty = std::clamp(static_cast<int>(t * static_cast<float>(texture->size.y)), 0, texture->size.y - 1);
                        const std::uint8_t* texel = &texture->rgba8[(static_cast<std::size_t>(ty) * texture->size.x + tx) * 4];
                        const float ta = static_cast<float>(texel[3]) / 255.f;
                        // The texel has straight alpha while the source is premultiplied, so its
                        // colour is scaled by its own alpha as well.
                        src.r *= static_cast<float>(texel[0]) / 255.f * ta;
                        src.g *= static_cast<float>(texel[1]) / 255.f * ta;
                        src.b *= static_cast<float>(texel[2]) / 255.f * ta;
                        src.a *= ta;
                    }
                    Premultiplied& dst = target[at];
                    // Source-over blending: a premultiplied 0.5 with alpha 0.5 over opaque white
                    // gives 0.5 + 1 * 0.5 = 1.
                    const float keep = 1.f - src.a;
                    dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
                }
            }
        }
    }
    rgba8.resize(count * 4);
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
    for (std::size_t i = 0; i < count; ++i) {
        const Premultiplied& p = target[i];
        // Turns the result back into straight alpha. A fully transparent pixel has nothing to
        // divide by and comes out as zeros.
        const float inv = p.a > 0.f ? 1.f / p.a : 0.f;
        rgba8[i * 4 + 0] = byte(p.r * inv);
        rgba8[i * 4 + 1] = byte(p.g * inv);
        rgba8[i * 4 + 2] = byte(p.b * inv);
        rgba8[i * 4 + 3] = byte(p.a);
    }
    return true;
}

bool NullRenderer::Screenshot(const std::filesystem::path& pngPath) {
    log::Info("RENDER :: the headless renderer draws no pixels; no screenshot at " + pngPath.string());
    return false;
}

}  // namespace engine::render
