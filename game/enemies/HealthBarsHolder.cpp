#include "game/enemies/HealthBarsHolder.h"

#include "game/enemies/HealthBarView.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/ZombieCreatorEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace Veltmoor
{

void HealthBarsHolder::Awake()
{
    if (EventsBus* bus = EventsBus::Instance())
        created = bus->Subscribe<&HealthBarsHolder::HoldHealthBar>(this);
}

void HealthBarsHolder::HoldHealthBar(const ZombieCreatorEvent& event)
{
    Zombie* zombie = event.Zombie();
    HealthBarView* bar = event.HealthBar();
    if (!zombie || !bar) return;
    bar->Initialize(*zombie);
    if (canvas) bar->GetTransform().SetParent(&canvas->GetTransform(), false);
    healthBars.push_back({zombie->HandleOf<Zombie>(), bar->HandleOf<HealthBarView>(),
                          zombie->OnZombieDead.Connect<&HealthBarsHolder::OnZombieDead>(this)});
}

void HealthBarsHolder::OnZombieDead(Zombie& zombie)
{
    for (std::size_t i = healthBars.size(); i-- > 0;)
    {
        if (healthBars[i].zombie.Get() != &zombie) continue;
        if (HealthBarView* bar = healthBars[i].bar.Get()) GetScene().Destroy(bar->GetGameObject());
        healthBars.erase(healthBars.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void HealthBarsHolder::LateUpdate()
{
    for (std::size_t i = healthBars.size(); i-- > 0;)
    {
        Zombie* zombie = healthBars[i].zombie.Get();
        HealthBarView* bar = healthBars[i].bar.Get();
        if (!zombie || !bar)
        {
            // A zombie torn down without dying (a scene reload) takes its bar along.
            if (bar) GetScene().Destroy(bar->GetGameObject());
            healthBars.erase(healthBars.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Platform::Transform& t = bar->GetTransform();
        t.SetEulerAngles({});
        // The size is applied after the bar is paired (the creator announces a zombie before its size is
        // set), so the bar keeps following the zombie's scale rather than taking it once.
        const Platform::Vector3 scale = zombie->GetTransform().LossyScale();
        t.SetLocalScale(scale);
        t.SetPosition(zombie->Pelvis().Position() + bar->Offset() * scale.x);
    }
}

} // namespace Veltmoor
