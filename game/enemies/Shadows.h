#pragma once
// Places every ground shadow under its body on top of the ground box and fades it with the body's height.
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
}

class CreatedShadowEvent;
class Shadow;
class ShadowsSettings;

class Shadows final : public Platform::IInitializable,
                      public Platform::ITickable,
                      public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const ShadowsSettings&, Platform::BoxCollider&>;

    /// `ground` is the ground's collision box; both must outlive the service.
    Shadows(const ShadowsSettings& settings, Platform::BoxCollider& ground);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void AddShadow(const CreatedShadowEvent& created);
    std::size_t Count() const { return shadows.size(); }

private:
    const ShadowsSettings& settings;
    Platform::BoxCollider& ground;
    std::vector<Platform::Handle<Shadow>> shadows;
    Platform::Connection created;
};

} // namespace Veltmoor
