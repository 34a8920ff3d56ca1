// The companion turret wears the skin chosen for it in its shop, in the whole game.
#include "game/cosmetics/SkinDataPack.h"
#include "game/cosmetics/Skins.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "game/player/Turret.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{

// Chooses a skin through the running game's services, then raises the bonus event that brings the
// companion and looks at the object it wears. The choice comes before the event, so this covers a
// companion that arrives afterwards, not one already in play.
TEST(CompanionSkin, AJoiningCompanionWearsTheSkinChosenForIt)
{
    Platform::Testing::TempDir saves;
    Testing::Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    Skin::Skins& skins = services.Resolve<Skin::Skins>();
    ASSERT_TRUE(skins.AddSkin({Skin::SkinType::SecondTurret, "pink"}));
    skins.ChangeCurrentSkin(Skin::SkinType::SecondTurret, "pink");
    EventsBus::Instance()->Notify(SecondTurretBonusEvent());
    run.Frames(2);
    const SecondTurret* companion = services.Resolve<SecondTurretHolder>().SecondTurret();
    ASSERT_NE(companion, nullptr);
    ASSERT_NE(companion->Turret(), nullptr);
    // A search from position 0 can match only at the start, so 0 means the name begins with
    // PinkTurret, whatever follows.
    EXPECT_EQ(companion->Turret()->GetGameObject().Name().rfind("PinkTurret", 0), 0u)
        << companion->Turret()->GetGameObject().Name();
}

} // namespace Veltmoor
