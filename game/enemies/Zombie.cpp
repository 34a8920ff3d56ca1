/*
 * Drives a single zombie from its walk to its death. After the parts and the random source are
 * set, InitializeSettings supplies the tuning and Initialize the health and starting state. Update
 * then walks it toward x = 0 until the ragdoll's activation event switches it to Ragdoll, which
 * stops the walking. Hits pass through the base health rule and may flash the renderers, whose
 * starting emission colours Awake keeps for Unflick.
 */
#include "game/enemies/Zombie.h"

#include "game/enemies/Ragdoll.h"
#include "game/enemies/ZombieTypeData.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/time/Time.h"

#include <cmath>

namespace Veltmoor
{

void Zombie::SetParts(::Veltmoor::Ragdoll& body, Platform::Transform& pelvisNode,
                      std::vector<Platform::Renderer*> parts)
{
    ragdoll = &body;
    pelvis = &pelvisNode;
    renderers = std::move(parts);
}

void Zombie::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &Zombie::Construct);
}

void Zombie::Construct(RandomSource& randomSource)
{
    random = &randomSource;
}

::Veltmoor::HitableType Zombie::HitableType() const
{
    return settings ? settings->HitableType() : ::Veltmoor::HitableType::Zombie;
}

ZombieSizeType Zombie::SizeType() const
{
    // Size1 stands in until InitializeSettings has run, so callers that pick values by size must
    // set the settings first.
    return settings ? settings->SizeType() : ZombieSizeType::Size1;
}

const std::vector<Platform::Rigidbody*>& Zombie::Rigidbodies() const
{
    // SetParts must have run first, since the ragdoll pointer is null until then.
    return ragdoll->Rigidbodies();
}

void Zombie::Awake()
{
    BaseEnemy::Awake();
    if (ragdoll && ragdoll->Center()) mainTransform = &ragdoll->Center()->GetTransform();
    cachedStartColors.clear();
    cachedStartColors.reserve(renderers.size());
    // Stored in renderer order, so index i here is the colour that Unflick gives back to renderer
    // i.
    for (const Platform::Renderer* renderer : renderers)
    {
        cachedStartColors.push_back(renderer->material.emission);
        renderer->PrepareEmission(); // hit flashes come in the middle of play
    }
}

void Zombie::OnEnable()
{
    if (ragdoll) ragdollActivated = ragdoll->OnRagdollActivated.Connect<&Zombie::OnRagdollActivated>(this);
}

void Zombie::OnDisable()
{
    ragdollActivated.Disconnect();
}

void Zombie::InitializeSettings(const ZombieTypeData& data)
{
    GetTransform().SetLocalScale(data.Size());
    settings = &data.Settings();
    // A table whose skins were never bound keeps the template's look rather than turning the zombie white.
    if (data.Skin() == Platform::NoTexture) return;
    for (Platform::Renderer* renderer : renderers)
    {
        renderer->material.mainTexture = data.Skin();
        renderer->PrepareEmission();
    }
}

void Zombie::Initialize(::Veltmoor::ZombieState state, int health)
{
    currentHealth = maxHealth = health;
    InvokeHealthChangedEvent();
    switch (state)
    {
    case ::Veltmoor::ZombieState::Move:
        ApplyDefaultRotation();
        zombieState = ::Veltmoor::ZombieState::Move;
        break;
    case ::Veltmoor::ZombieState::Ragdoll:
        // Sets the same three fields as OnRagdollActivated, but without the jump sound.
        isAvailable = true;
        zombieState = ::Veltmoor::ZombieState::Ragdoll;
        ragdollState = ::Veltmoor::RagdollState::Ragdoll;
        break;
    case ::Veltmoor::ZombieState::Waiting:
        break;
    }
}

void Zombie::ApplyDefaultRotation()
{
    if (!settings) return;
    Platform::Vector3 rotation = settings->StartRotation();
    // A start angle of 90 becomes -90 at x = 3 and stays 90 at x = -3 or exactly 0.
    if (GetTransform().Position().x > 0.0f) rotation.z = -rotation.z;
    GetTransform().SetEulerAngles(rotation);
}

void Zombie::Update()
{
    if (zombieState != ::Veltmoor::ZombieState::Move || !settings) return;
    Platform::Transform& t = GetTransform();
    const Platform::Vector3 p = t.Position();
    const float step = settings->MoveSpeed() * GetTime().DeltaTime();
    // Moves one step toward zero and lands on it exactly rather than overshooting: with a step of
    // 0.1, x = -2 becomes -1.9 and x = 0.05 becomes 0.
    const float x = std::fabs(p.x) <= step ? 0.0f : p.x - std::copysign(step, p.x);
    t.SetPosition({x, p.y, p.z});
}

void Zombie::Hit(HitType hitType, int damage)
{
    Enemy<ZombieSettings>::Hit(hitType, damage);
    // Health is read after the base call, so a hit that leaves none starts no flash.
    if (currentHealth > 0 && isFlickAvailable && settings)
        ChangeColor(settings->EffectTime(), settings->DelayBetweenEffects());
}

void Zombie::TryDestroy()
{
    if (destroyed) return;
    OnZombieDead.Invoke(*this);
    BaseEnemy::TryDestroy();
}

void Zombie::Flick()
{
    const Platform::Color color = settings ? settings->EffectColor() : Platform::Color::White();
    for (Platform::Renderer* renderer : renderers)
    {
        renderer->material.emission = color;
        renderer->material.emissionEnabled = true;
    }
}

void Zombie::Unflick()
{
    // The second bound covers renderers set after Awake, which have no stored colour.
    for (std::size_t i = 0; i < renderers.size() && i < cachedStartColors.size(); ++i)
        renderers[i]->material.emission = cachedStartColors[i];
}

void Zombie::OnRagdollActivated()
{
    if (settings && random && !settings->JumpClips().empty())
    {
        const auto& clips = settings->JumpClips();
        // The upper bound has to be exclusive for the index to fit: three clips give 0, 1 or 2.
        const int i = random->Range(0, static_cast<int>(clips.size()));
        if (EventsBus* bus = EventsBus::Instance())
            bus->Notify(PlaySoundEvent(clips[static_cast<std::size_t>(i)]));
    }
    isAvailable = true;
    zombieState = ::Veltmoor::ZombieState::Ragdoll;
    ragdollState = ::Veltmoor::RagdollState::Ragdoll;
}

} // namespace Veltmoor
