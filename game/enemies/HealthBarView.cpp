/*
 * Ties one health bar to one zombie. Injection supplies the offset; Initialize then keeps a handle
 * to the zombie and connects to its health event, through which each later change redraws the fill
 * and the text. A part not given by SetParts is skipped.
 */
#include "game/enemies/HealthBarView.h"

#include "game/enemies/HealthBarSettings.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/ConvertNumber.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void HealthBarView::SetParts(Platform::UiImage& bar, Platform::UiText& value)
{
    healthBar = &bar;
    healthValue = &value;
}

void HealthBarView::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &HealthBarView::Construct);
}

void HealthBarView::Construct(const HealthBarSettings& settings)
{
    offset = settings.Offset();
}

void HealthBarView::Initialize(Zombie& target)
{
    zombie = target.HandleOf<Zombie>();
    healthChanged = target.OnHealthChanged.Connect<&HealthBarView::OnHealthChanged>(this);
    GetTransform().SetLocalScale(target.GetTransform().LossyScale());
    // Connecting draws nothing by itself, so health that is already set is shown here.
    if (target.MaxHealth() > 0) OnHealthChanged(target.Health(), target.MaxHealth());
}

void HealthBarView::OnHealthChanged(int current, int max)
{
    // Health 30 of 120 fills 0.25; a maximum of 0 empties the bar instead of dividing by zero.
    if (healthBar)
        healthBar->SetFillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    if (healthValue) healthValue->SetText(ConvertNumber::GetAbreviation(current));
}

} // namespace Veltmoor
