#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace campfire {

// A grid for reward lists: all items in one row while there are few, a fixed number of
// columns when there are more, an incomplete last row centred.
class RewardListGrid : public engine::LayoutGroup {
public:
    glm::vec2 _cellSize{100.f, 100.f};
    glm::vec2 _spacing{0.f, 0.f};
    int _maxSingleRowColumns = 4;
    int _maxMultiRow = 3;

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    int Columns() const;

    void GetLayoutSize(engine::LayoutSize& size, const engine::UiScreen& screen) const override;
    void Arrange(const engine::render::Rect& rect, const engine::UiScreen& screen) override;
};

}  // namespace campfire
