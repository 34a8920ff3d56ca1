#include "game/bonuses/SmallCannonRewardView.h"

#include "platform/ui/UiImage.h"

namespace Veltmoor
{

void SmallCannonRewardView::SetParts(Platform::UiImage& image, Platform::TextureId onPicture,
                                     Platform::TextureId offPicture, Platform::UiParticles* particles)
{
    shield = &image;
    on = onPicture;
    off = offPicture;
    particlesParent = particles;
    Disable();
}

void SmallCannonRewardView::Enable()
{
    lit = true;
    if (!shield) return;
    shield->SetTexture(on);
    shield->SetColor(Platform::Color::White());
}

void SmallCannonRewardView::Disable()
{
    lit = false;
    if (!shield) return;
    shield->SetTexture(off);
    // The silhouette is white: darkened, it reads as a cannon still to earn.
    shield->SetColor(Platform::Color::Hex(0x141A2E, 0.85f));
}

} // namespace Veltmoor
