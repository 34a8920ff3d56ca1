#pragma once
// Registers the "Providers" template: an object whose ProviderController is filled from the stored
// worksheets of a balance folder when the template is built.
#include <filesystem>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class ProvidersTemplate
{
public:
    /// Building the template throws ConfigurationError when a worksheet is missing or does not parse.
    static void Register(Platform::Scene& scene, std::filesystem::path balanceFolder);
};

} // namespace Veltmoor
