#pragma once
// Where content sits inside a rectangle: one of nine points, for texts and layout groups alike.
namespace Veltmoor::Platform
{

enum class Alignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(Alignment a)
{
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 0 for upper, 0.5 for middle, 1 for lower: the share of free space left above the content.
constexpr float VerticalFraction(Alignment a)
{
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace Veltmoor::Platform
