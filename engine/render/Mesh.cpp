/*
 * Builds and edits indexed triangle meshes: faces are added one at a time or copied from another
 * mesh through a transform, then grouped into sub-mesh ranges. AddTriangle leaves the bounds alone
 * while Append grows them, so a builder that adds triangles calls RecalculateBounds at the end.
 * EndSubMesh starts where the last range stopped, so it belongs right after each part's triangles.
 * New and copied meshes take their ids from one process-wide counter.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine::render {
namespace {
// Atomic, so meshes made on several threads still get different ids.
std::atomic<std::uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : _id(g_nextMeshId.fetch_add(1)) {}

Mesh::Mesh(const Mesh& other)
    : _vertices(other._vertices),
      _indices(other._indices),
      _subMeshes(other._subMeshes),
      _bounds(other._bounds),
      _id(g_nextMeshId.fetch_add(1)) {
    for (int c = 0; c < kUvChannels; ++c) _uv[c] = other._uv[c];
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        _vertices = other._vertices;
        _indices = other._indices;
        _subMeshes = other._subMeshes;
        _bounds = other._bounds;
        for (int c = 0; c < kUvChannels; ++c) _uv[c] = other._uv[c];
        // The contents have changed, so the old id must go: buffers kept under it would show the
        // former geometry. Self-assignment keeps the id.
        _id = g_nextMeshId.fetch_add(1);
    }
    return *this;
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::uint32_t color) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A zero-area triangle has no direction to normalise; it gets straight up instead of a
    // division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0.f, 1.f, 0.f);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({a, n, color});
    _vertices.push_back({b, n, color});
    _vertices.push_back({c, n, color});
    _indices.push_back(base);
    _indices.push_back(base + 1);
    _indices.push_back(base + 2);
}

void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   std::uint32_t color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

std::uint32_t MultiplyRgba(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFFu, cb = (b >> shift) & 0xFFu;
        // Adding 127 rounds to the nearest step, so 255 leaves the other channel unchanged; 128 x
        // 128 gives 16511 / 255 = 64.
        out |= ((ca * cb + 127u) / 255u) << shift;
    }
    return out;
}

void Mesh::Append(const Mesh& other, const glm::mat4& m, Color tint) {
    Append(other, m, tint, SubMesh{0, static_cast<std::uint32_t>(other._indices.size())});
}

void Mesh::Append(const Mesh& other, const glm::mat4& m, Color tint, SubMesh range) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const std::uint32_t t = tint.ToRgba32();
    const bool tinted = t != 0xFFFFFFFFu;
    // Copied indices count from the other mesh's first vertex; adding base moves them past the
    // vertices already here.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.reserve(_vertices.size() + other._vertices.size());
    for (const MeshVertex& v : other._vertices) {
        MeshVertex out;
        out.position = glm::vec3(m * glm::vec4(v.position, 1.f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        out.normal = len > 1e-12f ? n / len : v.normal;
        out.color = tinted ? MultiplyRgba(v.color, t) : v.color;
        _vertices.push_back(out);
        _bounds.Encapsulate(out.position);
    }
    // A mirroring transform turns the winding round; swap two corners to keep faces outward.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
    // Both ends are cut to the index list: with 12 indices, a range {6, 10} copies 6 to 11. The
    // loop drops a trailing partial triangle.
    const std::size_t first = std::min<std::size_t>(range.firstIndex, other._indices.size());
    const std::size_t end = std::min<std::size_t>(first + range.indexCount, other._indices.size());
    _indices.reserve(_indices.size() + (end - first));
    for (std::size_t i = first; i + 2 < end; i += 3) {
        _indices.push_back(base + other._indices[i]);
        _indices.push_back(base + other._indices[mirrored ? i + 2 : i + 1]);
        _indices.push_back(base + other._indices[mirrored ? i + 1 : i + 2]);
    }
}

SubMesh Mesh::SubMeshAt(int index) const {
    if (_subMeshes.empty()) return {0, static_cast<std::uint32_t>(_indices.size())};
    const int last = static_cast<int>(_subMeshes.size()) - 1;
    return _subMeshes[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void Mesh::EndSubMesh() {
    const auto end = static_cast<std::uint32_t>(_indices.size() / 3 * 3);
    // With 12 indices and a last range {0, 6} this adds {6, 6}; a further call with nothing added
    // gives {12, 0}.
    const std::uint32_t start = _subMeshes.empty() ? 0u : _subMeshes.back().firstIndex + _subMeshes.back().indexCount;
    _subMeshes.push_back({std::min(start, end), end - std::min(start, end)});
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    const auto size = static_cast<std::uint32_t>(_indices.size());
    for (SubMesh& s : subMeshes) {
        // Cut first so that the subtraction below cannot wrap: of 12 indices, {9, 6} becomes {9,
        // 3} and {20, 6} becomes {12, 0}.
        s.firstIndex = std::min(s.firstIndex, size);
        s.indexCount = std::min(s.indexCount, size - s.firstIndex) / 3 * 3;
    }
    _subMeshes = std::move(subMeshes);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(_vertices.size(), glm::vec3(0.f));
    for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const std::uint32_t a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        // Left unnormalised: the cross product's length is twice the face's area, which is what
        // weights the sum.
        const glm::vec3 n = glm::cross(_vertices[b].position - _vertices[a].position, _vertices[c].position - _vertices[a].position);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const float len = glm::length(sums[i]);
        _vertices[i].normal = len > 1e-12f ? sums[i] / len : glm::vec3(0.f, 1.f, 0.f);
    }
}

void Mesh::RecalculateBounds() {
    _bounds = {};
    for (const MeshVertex& v : _vertices) _bounds.Encapsulate(v.position);
}

}  // namespace engine::render
