#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// One corner of a flat-shaded triangle: every triangle has its own three vertices, so the
// normal is the face's and the colour may differ face by face. Colour as 0xRRGGBBAA.
struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    std::uint32_t color = 0xFFFFFFFFu;
};

// A run of a mesh's indices drawn with one material (a renderer's material of the same slot).
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

// Triangles in object space. Triangles wind counter-clockwise seen from the side their
// normal points to. The builders make flat-shaded meshes (AddTriangle: three corners of its
// own per face); other meshes may share corners between faces and carry up to three texture
// coordinate channels (empty, or one entry per vertex). Meshes are shared (templates naming the same shape share one) and never
// change once built: renderers hold them as shared_ptr<const Mesh>.
class Mesh {
public:
    Mesh();
    // A copy is another mesh (its own id); a move keeps the id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<MeshVertex>& Vertices() { return _vertices; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    std::vector<std::uint32_t>& Indices() { return _indices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    std::size_t TriangleCount() const { return _indices.size() / 3; }

    static constexpr int kUvChannels = 3;
    // Texture coordinates of channel 0..2 (clamped), one per vertex when used.
    std::vector<glm::vec2>& Uv(int channel) { return _uv[ClampChannel(channel)]; }
    const std::vector<glm::vec2>& Uv(int channel) const { return _uv[ClampChannel(channel)]; }

    // Sub-meshes: runs of whole triangles, in index order. None set: the whole mesh is one.
    int SubMeshCount() const { return _subMeshes.empty() ? 1 : static_cast<int>(_subMeshes.size()); }
    // Sub-mesh `index` clamped to the last one (the whole mesh when none are set).
    SubMesh SubMeshAt(int index) const;
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    // Makes the triangles added since the last sub-mesh ended the next sub-mesh: a builder
    // calls it after each of its parts.
    void EndSubMesh();
    // Ranges past the indices are cut to them; empty ones are kept (a slot with nothing to draw).
    void SetSubMeshes(std::vector<SubMesh> subMeshes);

    // Each vertex's normal becomes the area-weighted mean of the faces that use it.
    void RecalculateNormals();
    const Bounds& GetBounds() const { return _bounds; }

    // Adds a triangle with the face normal of (a, b, c) on all three corners.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::uint32_t color);
    // Two triangles a-b-c, a-c-d.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, std::uint32_t color);
    // Appends `other` moved by `m` (normals by its inverse transpose), colours multiplied by `tint`.
    void Append(const Mesh& other, const glm::mat4& m, Color tint = Color::White());
    // The same for one sub-mesh of `other` (its triangles only; all its vertices are copied).
    void Append(const Mesh& other, const glm::mat4& m, Color tint, SubMesh range);

    // Recomputes the bounds from the vertices; builders call it when done.
    void RecalculateBounds();

    // Unique over the process: the GPU keeps a mesh's buffers by this id.
    std::uint64_t Id() const { return _id; }

private:
    static int ClampChannel(int c) { return c < 0 ? 0 : (c >= kUvChannels ? kUvChannels - 1 : c); }

    std::vector<MeshVertex> _vertices;
    std::vector<glm::vec2> _uv[kUvChannels];
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    std::uint64_t _id;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Multiplies two 0xRRGGBBAA colours channel by channel.
std::uint32_t MultiplyRgba(std::uint32_t a, std::uint32_t b);

}  // namespace engine::render
