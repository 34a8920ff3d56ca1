#pragma once
// Helpers for UI lists.
namespace Veltmoor
{

namespace Platform
{
class ScrollView;
class RectTransform;
} // namespace Platform

class UIExtensions
{
public:
    /// The normalised vertical scroll position (0 bottom … 1 top) at which `target`, an item inside the
    /// list's content, is centred. Does not move the list; the caller scrolls to the result.
    static float ScrollToCeneter(Platform::ScrollView& scrollRect, Platform::RectTransform& target);
};

} // namespace Veltmoor
