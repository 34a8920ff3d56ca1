/*
 * Works out the grid's cell width from its rectangle, column count and gaps.
 */
#include "game/presentation/FlexibleGridLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Veltmoor
{

void FlexibleGridLayout::Fit()
{
    auto* grid = GetComponent<Platform::GridLayoutGroup>();
    if (!grid) return;
    // At least one column, so the division below never divides by zero.
    const int columns = std::max(1, grid->ConstraintCount());
    const float width = Platform::RectTransform::Of(GetGameObject()).Size().x;
    // Four columns have three gaps: a width of 1000 with gaps of 20 gives (1000 - 60) / 4 = 235. A
    // grid narrower than its gaps gets 0, not a negative size.
    const float cell =
        std::max(0.0f, (width - grid->Spacing().x * static_cast<float>(columns - 1)) / columns);
    grid->SetCellSize({cell, heightCopyWidth ? cell : grid->CellSize().y});
}

} // namespace Veltmoor
