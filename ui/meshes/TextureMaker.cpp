#include "ui/meshes/TextureMaker.h"

#include <algorithm>
#include <memory>

namespace campfire {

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
            const auto o = static_cast<std::uint32_t>(mesh->Vertices().size());
            for (const glm::vec2& p : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)}) {
                mesh->Vertices().push_back({{p.x, p.y, 0.f}, {0.f, 0.f, -1.f}, 0xFFFFFFFFu});
                mesh->Uv(0).push_back(p);
                mesh->Uv(1).push_back(centre);
                mesh->Uv(2).push_back(half);
            }
            mesh->Indices().insert(mesh->Indices().end(), {o, o + 2, o + 1, o, o + 3, o + 2});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::string TextureMaker::ResultName(int width, int height) {
    return "texture_" + std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace campfire
