/*
 * Lays children out in equal cells, row by row. ColumnsFor turns the constraint and child count
 * into a column count, Columns and Rows cap and complete it, and both PreferredSize and Arrange
 * build on those two. Every setter marks the group changed, so the next Rebuild runs Arrange.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

void GridLayoutGroup::SetCellSize(Vector2 size)
{
    cellSize_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    MarkChanged();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing)
{
    spacing_ = spacing;
    MarkChanged();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count)
{
    constraint_ = constraint;
    // At least 1, because ColumnsFor divides by it.
    count_ = std::max(1, count);
    MarkChanged();
}

int GridLayoutGroup::ColumnsFor(std::size_t children)
{
    const int n = static_cast<int>(children);
    switch (constraint_)
    {
    case GridConstraint::FixedColumnCount:
        return count_;
    case GridConstraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + count_ - 1) / count_);
    case GridConstraint::Flexible:
        break;
    }
    const float inner = Rect().Size().x - GetPadding().Horizontal();
    const float step = cellSize_.x + spacing_.x;
    // The last column has no gap after it, so one gap is added to the room: width 320, cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps float rounding from losing a
    // column that fits exactly. A step of zero or less puts all children in one row.
    const int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x + 1e-3f) / step)) : n;
    return std::max(1, fit);
}

int GridLayoutGroup::Columns()
{
    const std::size_t n = Children().size();
    return n == 0 ? 0 : std::min(ColumnsFor(n), static_cast<int>(n));
}

int GridLayoutGroup::Rows()
{
    const int n = static_cast<int>(Children().size());
    if (n == 0) return 0;
    const int columns = std::min(ColumnsFor(static_cast<std::size_t>(n)), n);
    return (n + columns - 1) / columns;
}

Vector2 GridLayoutGroup::PreferredSize()
{
    const int columns = Columns(), rows = Rows();
    const Padding& p = GetPadding();
    auto span = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.0f; };
    return {span(columns, cellSize_.x, spacing_.x) + p.Horizontal(),
            span(rows, cellSize_.y, spacing_.y) + p.Vertical()};
}

void GridLayoutGroup::Arrange()
{
    // A copy, since Columns and Rows call Children again, which refills the shared list.
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const int columns = Columns(), rows = Rows();
    const Padding& p = GetPadding();
    const Vector2 size = Rect().Size();
    const float blockW = columns * cellSize_.x + (columns - 1) * spacing_.x;
    const float blockH = rows * cellSize_.y + (rows - 1) * spacing_.y;
    // The alignment's fraction of the leftover room goes before the block; a block larger than the
    // room makes that shift negative.
    const float x0 = p.left + (size.x - p.Horizontal() - blockW) * HorizontalFraction(ChildAlignment());
    const float y0 = p.top + (size.y - p.Vertical() - blockH) * VerticalFraction(ChildAlignment());
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i], x0 + col * (cellSize_.x + spacing_.x), y0 + row * (cellSize_.y + spacing_.y),
              cellSize_.x, cellSize_.y);
    }
}

} // namespace Veltmoor::Platform
