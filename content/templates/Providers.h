#pragma once
// The "Providers" template: one object whose ProviderController is filled from the stored worksheets of a
// balance folder when the template is built (the ProviderManager builds it once, below itself).
#include <filesystem>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Templates
{

class Providers
{
public:
    /// Registers the template into `scene`. Building it throws ConfigurationError when a worksheet of
    /// `balanceFolder` is missing or does not parse.
    static void Register(Platform::Scene& scene, std::filesystem::path balanceFolder);
};

} // namespace Templates
} // namespace Veltmoor
