// Draws the zombies of every size standing on the ground, with dust and an explosion, through the
// offscreen software renderer at phone size (540 x 960), writes the picture to zombie_preview.png in the
// working directory for a look, and checks the pixels that make a zombie read: eyes, pupils, skins.
#include "content/art/Effects.h"
#include "content/art/ShadowLook.h"
#include "content/art/ZombieAtlas.h"
#include "content/art/ZombieDresser.h"
#include "content/art/ZombiePalette.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProceduralTextures.h"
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
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Veltmoor;
using namespace Veltmoor::Platform;
using Veltmoor::Platform::Testing::ColorDistance;
using Veltmoor::Platform::Testing::Zoomed;

namespace
{
constexpr float groundTop = -9.6f + 0.2f * 19.2f / 2;
constexpr float headSpan = 0.42f; // the head sprite's side on the unit-scale zombie: its box times 1.75

/// The strip of `shot` from row `top`, `rows` tall, blown up `zoom` times without smoothing: the
/// zombies' faces pixel by pixel, as a phone shows them.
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
        TextureStore& textures = render->Textures();
        auto& sky = Make("Sky", {0, 0}).AddComponent<SpriteRenderer>();
        sky.size = {10.8f, 19.2f};
        sky.material.mainTexture =
            textures.Add(ProceduralTextures::VerticalGradient(Color::Hex(0x141A2E), Color::Hex(0x27305A)));
        sky.sortingLayer = SortingLayer::Background;
        Box("Ground", {0, (groundTop - 9.6f) / 2}, {10.8f, groundTop + 9.6f}, Color::Hex(0x3A2F4A));
        Box("GroundEdge", {0, groundTop - 0.06f}, {10.8f, 0.12f}, Color::Hex(0x5B4B72));
    }
    ~Stage() { scene.reset(); }

    GameObject& Make(const char* name, Vector2 at, GameObject* parent = nullptr)
    {
        GameObject& go = scene->CreateObject(name, parent);
        go.GetTransform().SetLocalPosition({at, 0.0f});
        return go;
    }
    void Box(const char* name, Vector2 at, Vector2 size, Color color)
    {
        auto& shape = Make(name, at).AddComponent<ShapeRenderer>();
        shape.shape = ShapeKind::Rectangle;
        shape.size = size;
        shape.style = ShapeStyle::Filled(color);
        shape.sortingLayer = SortingLayer::Ground;
    }
    /// A standing zombie of `size` whose feet touch the ground at `x`; returns its pelvis position.
    Vector2 Zombie(int size, float x)
    {
        const float scale = ZombiePalette::Scale[static_cast<std::size_t>(size)];
        const Vector2 pelvis{x, groundTop + 0.60f * scale};
        GameObject& root = Make("Zombie", pelvis);
        root.GetTransform().SetLocalScale({scale, scale, 1});
        ZombieDresser::Bones bones{};
        for (std::size_t i = 0; i < ZombieBoneCount; ++i)
            bones[i] = &Make("Bone", ZombieDresser::BoxCentres[i], &root);
        // The far arm hangs a little out and the near one in, as a shuffling walk would have them.
        bones[3]->GetTransform().SetLocalEulerAngles({0, 0, -8});
        bones[4]->GetTransform().SetLocalEulerAngles({0, 0, 12});
        ZombieDresser::Dress(bones, ZombieDresser::BoxSizes, ZombieAtlas::Texture(render->Textures(), size),
                             size * 10);
        auto& shadow = Make("Shadow", {x, groundTop + 0.02f}).AddComponent<SpriteRenderer>();
        shadow.size = {0.55f * scale, 0.14f * scale};
        shadow.material.mainTexture = ShadowLook::Texture(render->Textures());
        shadow.material.color = Color::White().WithAlpha(0.7f);
        shadow.sortingLayer = SortingLayer::Ground;
        shadow.orderInLayer = 10;
        return pelvis;
    }
    void Draw()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene->RunUpdate();
        scene->RunLateUpdate();
        render->Render();
        scene->FlushEndOfFrame();
        ASSERT_TRUE(render->Backend().ReadPixels(shot));
    }
    /// The pixel that shows atlas pixel (px, py) of the head of a zombie of `size` standing at `pelvis`.
    Color HeadPixel(int size, Vector2 pelvis, float px, float py) const
    {
        const float scale = ZombiePalette::Scale[static_cast<std::size_t>(size)];
        const float span = headSpan * scale;
        const Vector2 world{pelvis.x + (px / 64 - 0.5f) * span,
                            pelvis.y + 0.62f * scale + (0.5f - py / 64) * span};
        const Vector2 p = render->View().WorldToScreen(world);
        return shot.Get(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};
} // namespace

TEST(ZombieLook, EverySizeStandsWithReadableEyesAndItsOwnSkin)
{
    Stage stage;
    const float xs[] = {-3.7f, -1.5f, 1.0f, 3.7f};
    Vector2 pelvis[4];
    for (int size = 0; size < 4; ++size)
        pelvis[size] = stage.Zombie(size, xs[size]);
    // One more in flight, tumbling and flashed red by a hit, to see the flash on the skin.
    GameObject& flying = stage.Make("Flying", {3.0f, -3.0f});
    flying.GetTransform().SetLocalScale({1.15f, 1.15f, 1});
    flying.GetTransform().SetLocalEulerAngles({0, 0, 35});
    ZombieDresser::Bones bones{};
    for (std::size_t i = 0; i < ZombieBoneCount; ++i)
        bones[i] = &stage.Make("Bone", ZombieDresser::BoxCentres[i], &flying);
    bones[3]->GetTransform().SetLocalEulerAngles({0, 0, -60});
    for (SpriteRenderer* sprite : ZombieDresser::Dress(bones, ZombieDresser::BoxSizes,
                                                       ZombieAtlas::Texture(stage.render->Textures(), 1), 50))
    {
        sprite->material.emission = Color::Hex(0xFF3B3B).WithAlpha(0.6f);
        sprite->material.emissionEnabled = true;
    }
    GameObject& dust = stage.Make("Dust", {-2.6f, groundTop});
    ParticleSystem& puff = Effects::Dust(dust, stage.render->Textures());
    GameObject& boom = stage.Make("Boom", {0.8f, 1.5f});
    const TwoLayerEffect blast = Effects::Boom(boom, stage.render->Textures());
    GameObject& kill = stage.Make("Kill", {-1.5f, -2.5f});
    const TwoLayerEffect pop = Effects::KillBurst(kill, stage.render->Textures(), 0);
    stage.Draw(); // awake: the effects wait for Play
    EXPECT_EQ(puff.ParticleCount(), 0) << "pooled effects do not fire on their own";
    puff.Play();
    blast.Play();
    pop.Play();
    for (int frame = 0; frame < 7; ++frame)
        stage.Draw();
    EXPECT_TRUE(stage.shot.SavePng("zombie_preview.png"));
    EXPECT_TRUE(Zoomed(stage.shot, 720, 150, 3).SavePng("zombie_preview_zoom.png"));

    for (int size = 0; size < 4; ++size)
    {
        SCOPED_TRACE("size index " + std::to_string(size));
        // Left eye: white on the outer side of the eye, pupil a little inward of its centre.
        EXPECT_LE(ColorDistance(stage.HeadPixel(size, pelvis[size], 14, 30), ZombiePalette::Eye), 40);
        EXPECT_LE(ColorDistance(stage.HeadPixel(size, pelvis[size], 23, 32.5f), ZombiePalette::Pupil), 40);
        // Plain forehead between the eyes and under the hair.
        EXPECT_LE(ColorDistance(stage.HeadPixel(size, pelvis[size], 32, 19), ZombiePalette::Skin[size]), 24);
    }
    EXPECT_GT(puff.ParticleCount(), 0);
    EXPECT_TRUE(blast.IsAlive() && pop.IsAlive());
}

TEST(ZombieLook, EveryPartOfEveryAtlasSitsInsideItsRegionWithAClearGutter)
{
    for (int size = 0; size < 4; ++size)
    {
        const Image atlas = ZombieAtlas::Generate(size);
        EXPECT_TRUE(
            Zoomed(atlas, 0, atlas.Height(), 4).SavePng("zombie_atlas_" + std::to_string(size + 1) + ".png"));
        ASSERT_EQ(atlas.Width(), ZombieAtlas::Width);
        ASSERT_EQ(atlas.Height(), ZombieAtlas::Height);
        // Nothing is drawn outside the regions, so no part bleeds into a neighbour when filtered.
        auto inside = [](int x, int y)
        {
            for (ZombiePart part :
                 {ZombiePart::Head, ZombiePart::Torso, ZombiePart::Pelvis, ZombiePart::Arm, ZombiePart::Legs})
            {
                const Rect r = ZombieAtlas::Pixels(part);
                if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
            }
            return false;
        };
        int stray = 0;
        for (int y = 0; y < atlas.Height(); ++y)
            for (int x = 0; x < atlas.Width(); ++x)
                if (!inside(x, y) && atlas.Get(x, y).a > 0) ++stray;
        EXPECT_EQ(stray, 0) << "size " << size;
        // Every region is mostly covered by its part.
        for (ZombiePart part :
             {ZombiePart::Head, ZombiePart::Torso, ZombiePart::Pelvis, ZombiePart::Arm, ZombiePart::Legs})
        {
            const Rect r = ZombieAtlas::Pixels(part);
            int opaque = 0;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                    opaque += atlas.Get(x, y).a > 0.99f ? 1 : 0;
            EXPECT_GT(opaque, r.width * r.height * 0.6f)
                << "size " << size << " part " << static_cast<int>(part);
        }
    }
    // No outline anywhere is pure black: the darkest pixel of the small skin still has colour in it.
    const Image atlas = ZombieAtlas::Generate(0);
    for (int y = 0; y < atlas.Height(); ++y)
        for (int x = 0; x < atlas.Width(); ++x)
        {
            const Color c = atlas.Get(x, y);
            if (c.a > 0.5f)
            {
                ASSERT_GT(c.R8() + c.G8() + c.B8(), 3 * 0x1B - 1) << x << ", " << y;
            }
        }
}

TEST(ZombieLook, ASizeChangeSwapsOnlyTheTexture)
{
    Stage stage;
    GameObject& root = stage.Make("Zombie", {0, 0});
    ZombieDresser::Bones bones{};
    for (std::size_t i = 0; i < ZombieBoneCount; ++i)
        bones[i] = &stage.Make("Bone", ZombieDresser::BoxCentres[i], &root);
    TextureStore& textures = stage.render->Textures();
    const ZombieDresser::Sprites sprites =
        ZombieDresser::Dress(bones, ZombieDresser::BoxSizes, ZombieAtlas::Texture(textures, 0));
    const auto head = static_cast<std::size_t>(ZombieBone::Head);
    const auto torso = static_cast<std::size_t>(ZombieBone::Torso);
    const auto farArm = static_cast<std::size_t>(ZombieBone::LeftArm);
    const auto nearArm = static_cast<std::size_t>(ZombieBone::RightArm);
    EXPECT_LT(sprites[farArm]->orderInLayer, sprites[torso]->orderInLayer);
    EXPECT_GT(sprites[nearArm]->orderInLayer, sprites[head]->orderInLayer);
    EXPECT_GT(sprites[head]->orderInLayer, sprites[torso]->orderInLayer);
    EXPECT_GT(sprites[head]->size.x, ZombieDresser::BoxSizes[head].x) << "big-headed";

    const Rect headUv = sprites[head]->uvRect;
    ZombieDresser::SetSkin(sprites, ZombieAtlas::Texture(textures, 3));
    EXPECT_EQ(ZombieAtlas::Texture(textures, 3), textures.FindByName("zombie_skin_4")) << "made once";
    for (SpriteRenderer* sprite : sprites)
        EXPECT_EQ(sprite->material.mainTexture, textures.FindByName("zombie_skin_4"));
    EXPECT_EQ(sprites[head]->uvRect.x, headUv.x);
    EXPECT_EQ(ZombieAtlas::Texture(textures, 9), ZombieAtlas::Texture(textures, 3)) << "clamped";
}

// Each effect at three ages side by side (early, middle, late), written to effects_preview.png.
TEST(ZombieLook, EffectsBurstThenFadeAway)
{
    Stage stage;
    TextureStore& textures = stage.render->Textures();
    const float ages[] = {0.05f, 0.18f, 0.4f};
    std::vector<ParticleSystem*> all;
    std::vector<TwoLayerEffect> kills;
    for (int i = 0; i < 3; ++i)
    {
        const float x = -3.2f + 3.2f * static_cast<float>(i);
        ParticleSystem& dust = Effects::Dust(stage.Make("Dust", {x, groundTop}), textures);
        const TwoLayerEffect boom = Effects::Boom(stage.Make("Boom", {x, 4.5f}), textures);
        const TwoLayerEffect kill = Effects::KillBurst(stage.Make("Kill", {x, -1.0f}), textures, i + 1);
        for (ParticleSystem* ps : {&dust, boom.glow, boom.bits, kill.glow, kill.bits})
        {
            ps->Play();
            ps->Simulate(ages[i]);
            all.push_back(ps);
        }
        kills.push_back(kill);
    }
    stage.Draw();
    EXPECT_TRUE(stage.shot.SavePng("effects_preview.png"));

    // Early on the explosion's heart burns warm and bright; a moment later it has mostly gone.
    const Vector2 early = stage.render->View().WorldToScreen({-3.2f, 4.5f});
    const Vector2 late = stage.render->View().WorldToScreen({3.2f, 4.5f});
    const Color heart = stage.shot.Get(static_cast<int>(early.x), static_cast<int>(early.y));
    const Color after = stage.shot.Get(static_cast<int>(late.x), static_cast<int>(late.y));
    EXPECT_GT(heart.r, 0.9f);
    EXPECT_GT(heart.r, heart.b + 0.2f) << "warm, not white-blue";
    EXPECT_LT(after.r + after.g, heart.r + heart.g - 0.5f);
    // Nothing is endless: every effect is over within a second and a half.
    for (ParticleSystem* ps : all)
        ps->Simulate(1.5f);
    for (ParticleSystem* ps : all)
        EXPECT_FALSE(ps->IsAlive());
    for (const TwoLayerEffect& kill : kills)
        EXPECT_FALSE(kill.IsAlive());
}
