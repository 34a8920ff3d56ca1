/*
 * Sizes a trigger box, places it at one side edge of the camera's view and plays a random appear
 * sound when a marked box enters it. The marker's object is destroyed on that first contact, which
 * keeps the same marker from sounding again.
 */
#include "game/enemies/AppearZombieAudio.h"

#include "game/enemies/AppearZombieTrigger.h"
#include "game/enemies/ArenaSettings.h"
#include "game/enemies/EdgeTrigger.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void AppearZombieAudio::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &AppearZombieAudio::Construct);
}

void AppearZombieAudio::Construct(const GameCameraData& camera, const ArenaSettings& settings,
                                  RandomSource& randomSource)
{
    Platform::Vector2 size = box->Size();
    size.x = settings.EdgeTriggerWidth();
    box->SetSize(size);
    EdgeTrigger::Place(*box, side, camera);
    appearZombieClips = &settings.AppearZombieClips();
    random = &randomSource;
}

void AppearZombieAudio::OnTriggerEnter(Platform::Collider& other)
{
    AppearZombieTrigger* marker = other.GetComponent<AppearZombieTrigger>();
    // Destruction waits for the end of the frame, so a second contact before then can still find
    // the marker; this check drops it.
    if (!marker || marker->GetGameObject().IsDestroying()) return;
    GetScene().Destroy(marker->GetGameObject());
    // The marker is already used up here, so a missing or empty clip list just means silence.
    if (!appearZombieClips || appearZombieClips->empty() || !random) return;
    const int i = random->Range(0, static_cast<int>(appearZombieClips->size()));
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(ZombieSoundEvent((*appearZombieClips)[static_cast<std::size_t>(i)]));
}

} // namespace Veltmoor
