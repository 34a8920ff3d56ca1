#pragma once
// The "Denomination" template: the floating label of a collected coin, a bold world-space text above
// every actor. Copies wait in the label pool.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Templates
{

class Denomination
{
public:
    static constexpr const char* Name = "Denomination";

    static void Register(Platform::Scene& scene);
};

} // namespace Templates
} // namespace Veltmoor
