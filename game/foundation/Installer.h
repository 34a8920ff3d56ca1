#pragma once
// Fills the scene's container with one feature's bindings. Features come in pairs: a scene installer for
// services, factories and scene references, and a settings-asset installer for the feature's assets.
// An installer lives as long as the container it filled, so it may own what it binds as instances.
namespace Veltmoor
{

namespace Platform
{
class Container;
}

class Installer
{
public:
    virtual ~Installer() = default;
    virtual void Install(Platform::Container& container) = 0;
};

} // namespace Veltmoor
