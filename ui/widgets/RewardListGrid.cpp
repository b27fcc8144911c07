/*
 * Arranges a list of children in a grid of equal cells and reports the size that grid would like.
 * The wished size follows from the child count and the two column limits, while the placing step
 * works out its columns again from the rectangle it is actually given, so the two can differ. Both
 * skip the gap after the last cell.
 */
#include "ui/widgets/RewardListGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace campfire {

int RewardListGrid::Columns() const {
    const int n = static_cast<int>(LayoutChildren().size());
    return n <= _maxSingleRowColumns ? n : _maxMultiRow;
}

void RewardListGrid::GetLayoutSize(engine::LayoutSize& size, const engine::UiScreen&) const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int columns = Columns();
    // Rounds up: five children in three columns give (5 + 2) / 3 = 2 rows.
    const int rows = n == 0 || columns <= 0 ? 0 : (n + columns - 1) / columns;
    const float width = (_cellSize.x + _spacing.x) * static_cast<float>(columns) + padding.left + padding.right - _spacing.x;
    const float height = static_cast<float>(rows) * (_cellSize.y + _spacing.y) + padding.top + padding.bottom - _spacing.y;
    size.min = size.preferred = {width, height};
    size.flexible = {-1.f, -1.f};
}

void RewardListGrid::Arrange(const engine::render::Rect& rect, const engine::UiScreen&) {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::vec2 pitch = _cellSize + _spacing;
    auto fits = [](float room, float pitchAxis, float spacing, int unlimited) {
        if (pitchAxis <= 0.f) return unlimited;
        // N cells need N pitches less one gap, hence the added spacing: room 320, cell 100 and gap
        // 10 give 330 / 110 = 3. The small extra keeps float error from losing a cell, and the
        // minimum of one keeps the divisions by columns valid.
        return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / pitchAxis)));
    };
    const int columns = fits(rect.w - padding.left - padding.right, pitch.x, _spacing.x, n);
    const int rowsThatFit = fits(rect.h - padding.top - padding.bottom, pitch.y, _spacing.y, n);
    const int across = std::min(n, columns);
    // The cap affects only the block used for alignment; the loop still places every child.
    const int down = std::min((n + columns - 1) / columns, rowsThatFit);
    const glm::vec2 block{static_cast<float>(across) * pitch.x - _spacing.x, static_cast<float>(down) * pitch.y - _spacing.y};
    const glm::vec2 inner{rect.w - padding.left - padding.right, rect.h - padding.top - padding.bottom};
    const glm::vec2 align = engine::AnchorFraction(childAlignment);
    const glm::vec2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
    const int lastRow = n / columns;  // the incomplete one, when there is one
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        float x = start.x + pitch.x * static_cast<float>(column);
        // With five children in three columns, cells 3 and 4 move right by half a pitch. When the
        // rows divide evenly no row index equals lastRow, so nothing moves.
        if (row == lastRow) x += pitch.x * static_cast<float>(columns - n % columns) * 0.5f;
        const float y = start.y + pitch.y * static_cast<float>(row);
        engine::LayoutUtility::Place(*children[static_cast<std::size_t>(i)], {x, y, _cellSize.x, _cellSize.y});
    }
}

}  // namespace campfire
