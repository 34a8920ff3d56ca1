#pragma once
// Sizes a grid's cells to its width: the columns and the gaps between them fill the rectangle exactly,
// so a grid laid out for one screen fits every other. Cells can be kept square.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class FlexibleGridLayout final : public Platform::Component
{
public:
    void SetHeightCopyWidth(bool heightCopyWidth) { this->heightCopyWidth = heightCopyWidth; }

    void Start() override { Fit(); }
    /// Sets the cell size of the grid on the same object from its current width.
    void Fit();

private:
    bool heightCopyWidth = false;
};

} // namespace Veltmoor
