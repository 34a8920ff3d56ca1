#pragma once
// The "NiceWord" template: a bold praise word drawn in the world over the zombies.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Templates
{

class NiceWord
{
public:
    static constexpr const char* Name = "NiceWord";

    static void Register(Platform::Scene& scene);
};

} // namespace Templates
} // namespace Veltmoor
