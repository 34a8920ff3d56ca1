#pragma once
// How a panel's canvas is drawn: over the screen, or through a camera.
namespace Veltmoor
{

enum class CanvasType : int
{
    OVERLAY = 0,
    CAMERATYPE = 1,
};

} // namespace Veltmoor
