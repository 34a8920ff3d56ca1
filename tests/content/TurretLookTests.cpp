// Builds every turret template on the ground through the offscreen software renderer at phone size
// (540 x 960), writes turret_preview.png (and a 3x zoom of the turrets) in the working directory for a
// look, and checks what keeps a turret whole on screen and readable: every sprite inside the hit box that
// bounds its travel, the skin's body colour on the dome, the barrel above it.
#include "content/art/TurretLook.h"
#include "content/templates/DarkBlueTurret.h"
#include "content/templates/PinkTurret.h"
#include "content/templates/Turret.h"
#include "content/templates/YellowTurret.h"
#include "game/player/GraphicHolder.h"
#include "game/player/Turret.h"
#include "game/player/TurretAnimations.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include "tests/support/PixelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Veltmoor;
using namespace Veltmoor::Platform;
using Veltmoor::Platform::Testing::ColorDistance;
using Veltmoor::Platform::Testing::Zoomed;

namespace
{
constexpr float groundTop = -7.6f;

struct Stage
{
    Time time;
    std::unique_ptr<RenderSystem> render{
        std::make_unique<RenderSystem>(SdlRenderBackend::Offscreen(540, 960))};
    std::unique_ptr<Scene> scene{std::make_unique<Scene>(time)};
    Image shot;

    Stage()
    {
        scene->SetSystem<RenderSystem>(render.get());
        scene->CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
        Box({0, 0}, {10.8f, 19.2f}, Color::Hex(0x27305A), SortingLayer::Background);
        Box({0, (groundTop - 9.6f) / 2}, {10.8f, groundTop + 9.6f}, Color::Hex(0x3A2F4A),
            SortingLayer::Ground);
        Templates::YellowTurret::Register(*scene, render->Textures());
        Templates::PinkTurret::Register(*scene, render->Textures());
        Templates::DarkBlueTurret::Register(*scene, render->Textures());
    }
    ~Stage() { scene.reset(); }

    void Box(Vector2 at, Vector2 size, Color color, int layer)
    {
        GameObject& go = scene->CreateObject("Box");
        go.GetTransform().SetPosition({at, 0});
        auto& shape = go.AddComponent<ShapeRenderer>();
        shape.size = size;
        shape.style = ShapeStyle::Filled(color);
        shape.sortingLayer = layer;
    }
    Veltmoor::Turret& Place(const char* name, float x)
    {
        GameObject& go = scene->Instantiate(name);
        go.GetTransform().SetPosition({x, groundTop, 0});
        auto* turret = go.GetComponent<Veltmoor::Turret>();
        EXPECT_NE(turret, nullptr) << name;
        return *turret;
    }
    void Draw()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene->RunUpdate();
        render->Render();
        scene->FlushEndOfFrame();
        ASSERT_TRUE(render->Backend().ReadPixels(shot));
    }
    Color At(Vector2 world) const
    {
        const Vector2 p = render->View().WorldToScreen(world);
        return shot.Get(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};
} // namespace

TEST(TurretLook, EverySkinStandsWholeInsideItsHitBoxWithItsBodyColourAndBarrel)
{
    Stage stage;
    const struct
    {
        const char* name;
        float x;
        Color body;
    } skins[] = {{Templates::YellowTurret::Name, -3.9f, TurretLook::YellowBody},
                 {Templates::PinkTurret::Name, -1.3f, TurretLook::PinkBody},
                 {Templates::PinkTurret::Name, 1.3f, TurretLook::PinkBody},
                 {Templates::DarkBlueTurret::Name, 3.9f, TurretLook::DarkBlueBody}};
    Veltmoor::Turret* turrets[4] = {};
    for (int i = 0; i < 4; ++i)
        turrets[i] = &stage.Place(skins[i].name, skins[i].x);
    // The second pink one travels fast: its jets burn long.
    turrets[2]->TurretAnimations().Move({1.0f, groundTop}, {1.3f, groundTop});
    turrets[3]->TurretAnimations().Move({3.8f, groundTop}, {3.9f, groundTop});
    stage.Draw();

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(skins[i].name);
        const GraphicHolder& holder = turrets[i]->GraphicHolder();
        ASSERT_NE(holder.Collider(), nullptr);
        const Bounds box = holder.Collider()->GetBounds();
        EXPECT_NEAR(box.extents.x, Templates::Turret::HitBoxWidth / 2, 1e-4f);
        // Clamped flush against an edge, the turret must not be cut by it: nothing sticks out sideways
        // (the only sprites that turn, the wheels, are square).
        for (const SpriteRenderer* sprite : holder.Skins())
        {
            const float x = sprite->GetTransform().Position().x;
            EXPECT_LE(x + sprite->size.x / 2, box.center.x + box.extents.x + 1e-3f)
                << sprite->GetGameObject().Name();
            EXPECT_GE(x - sprite->size.x / 2, box.center.x - box.extents.x - 1e-3f)
                << sprite->GetGameObject().Name();
        }
        // The dome's middle, below the vision slit, shows the skin's colour; the barrel's tube rises above.
        const float bodyBottom = holder.Skins()[0]->GetTransform().Position().y - TurretLook::BodySize.y / 2;
        EXPECT_LE(ColorDistance(stage.At({skins[i].x - 0.4f, bodyBottom + 0.5f}), skins[i].body), 30);
        const Vector3 muzzle = turrets[i]->ShootPoint().Position();
        EXPECT_GT(muzzle.y, bodyBottom + TurretLook::BodySize.y);
        EXPECT_LE(ColorDistance(stage.At({skins[i].x - 0.06f, muzzle.y - 0.4f}), TurretLook::Barrel), 40);
    }

    // The flash a volley asks for, at the yellow one's muzzle, as the effects will show it; the blue one
    // in its death flicker's red.
    GameObject& flash = stage.scene->CreateObject("Flash", &turrets[0]->ShootPoint().GetGameObject());
    auto& flashSprite = flash.AddComponent<SpriteRenderer>();
    flashSprite.size = TurretLook::FlashSize;
    flashSprite.material.mainTexture = TurretLook::Load(stage.render->Textures()).muzzleFlash;
    flashSprite.blend = BlendMode::Additive;
    flashSprite.sortingLayer = SortingLayer::Effects;
    turrets[3]->TurretAnimations().PlayDeadEffect(turrets[3]->GraphicHolder().Skins());
    stage.Draw();
    EXPECT_TRUE(stage.shot.SavePng("turret_preview.png"));
    EXPECT_TRUE(Zoomed(stage.shot, 700, 180, 3).SavePng("turret_preview_zoom.png"));
}
