#pragma once
// The currency panels of the main screen: gold, crystals and lives in pills along the top.
namespace Veltmoor
{

class CurrenciesVaultView;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Currencies
{
public:
    /// Builds the panels into `canvas` (a screen canvas of the game scene being built).
    /// Gives the panels' view.
    static CurrenciesVaultView& Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
