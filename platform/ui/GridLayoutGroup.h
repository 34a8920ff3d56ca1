#pragma once
// Places children in a grid of equal cells, row by row from the top-left, each child sized to the cell.
#include "platform/ui/LayoutGroup.h"

namespace Veltmoor::Platform
{

enum class GridConstraint
{
    Flexible,         // as many columns as fit the width
    FixedColumnCount, // `count` columns, as many rows as needed
    FixedRowCount     // `count` rows, as many columns as needed
};

class GridLayoutGroup final : public LayoutGroup
{
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    GridConstraint Constraint() const { return constraint_; }
    int ConstraintCount() const { return count_; }
    /// `count` is at least 1; it is ignored for Flexible.
    void SetConstraint(GridConstraint constraint, int count = 1);

    /// Columns and rows the current children take.
    int Columns();
    int Rows();
    Vector2 PreferredSize() override;

protected:
    void Arrange() override;

private:
    int ColumnsFor(std::size_t children);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int count_ = 1;
};

} // namespace Veltmoor::Platform
