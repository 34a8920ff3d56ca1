// Health bars over the zombies and the ground shadows under falling bodies.
#include "EnemiesFixture.h"

#include "game/enemies/HealthBarSettings.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/HealthBarsHolder.h"
#include "game/enemies/Shadow.h"
#include "game/enemies/Shadows.h"
#include "game/enemies/ShadowsSettings.h"
#include "game/foundation/events/ZombieCreatorEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Veltmoor;
using namespace Veltmoor::Testing;

namespace
{
// EnemiesFixture is a base, so the scene already exists when the member initialisers below call
// MakeCanvas. The canvas must stay declared before the holder, which is added to the canvas's
// object.
struct BarsTest : ::testing::Test, EnemiesFixture
{
    Platform::Canvas& canvas = MakeCanvas();
    HealthBarsHolder& holder = canvas.GetGameObject().AddComponent<HealthBarsHolder>();

    HealthBarSettings barSettings{{0.0f, 1.0f, 0.0f}};

    BarsTest()
    {
        holder.SetCanvas(canvas);
        injector.Lend(barSettings);
    }

    Platform::Canvas& MakeCanvas()
    {
        Platform::GameObject& go = scene.CreateObject("Canvas");
        Platform::RectTransform::Of(go);
        auto& c = go.AddComponent<Platform::Canvas>();
        c.SetMode(Platform::CanvasMode::WorldSpace);
        return c;
    }
    // The bar is built at the top of the scene, not under the canvas; the first test checks that
    // it ends up there once the event has been heard.
    HealthBarView& Bar()
    {
        Platform::RectTransform& root = Platform::RectTransform::Create(scene, "Bar");
        Platform::RectTransform& fill = Platform::RectTransform::Create(root, "Fill");
        Platform::RectTransform& text = Platform::RectTransform::Create(root, "Text");
        auto& view = root.GetGameObject().AddComponent<HealthBarView>();
        auto& image = fill.GetGameObject().AddComponent<Platform::UiImage>();
        image.SetFillMethod(Platform::FillMethod::Horizontal);
        view.SetParts(image, text.GetGameObject().AddComponent<Platform::UiText>());
        return view;
    }
    /// A zombie and its bar as the creator pairs them.
    std::pair<Zombie*, HealthBarView*> Created(float scale = 1.0f)
    {
        Zombie& z = MakeZombie({1.0f, 2.0f});
        // Position and scale are set before the event goes out, so a listener already sees the
        // final size. Health comes later, when the test calls Initialize on the zombie.
        z.GetTransform().SetLocalScale({scale, scale, 1.0f});
        HealthBarView& bar = Bar();
        EventsBus::Instance()->Notify(ZombieCreatorEvent(&z, &bar));
        return {&z, &bar};
    }
};
} // namespace

TEST_F(BarsTest, ShowsTheFractionAndTheAbbreviatedHealth)
{
    auto [zombie, bar] = Created();
    zombie->Initialize(ZombieState::Ragdoll, 3000);
    // 1500 taken from 3000 leaves 1500, a fill of 0.5. No frame runs before the checks, so the bar
    // has to follow the hit at once.
    zombie->Hit(HitType::Normal, 1500);
    EXPECT_FLOAT_EQ(bar->HealthBar()->FillAmount(), 0.5f);
    EXPECT_EQ(bar->HealthValue()->Text(), "1.50K");
    EXPECT_EQ(&bar->GetTransform().Parent()->GetGameObject(), &canvas.GetGameObject());
}

TEST_F(BarsTest, FloatsOverThePelvisByTheScaledOffsetUnturned)
{
    auto [zombie, bar] = Created(2.0f);
    zombie->Initialize(ZombieState::Ragdoll, 10);
    // The turn would swing the offset sideways if it were applied in the zombie's own space. The
    // expected point adds it along the world's up axis: the setting's 1.0 times the scale 2 gives
    // 2.
    zombie->GetTransform().SetEulerAngles({0.0f, 0.0f, 40.0f});
    Frame();
    // The pelvis is read after the frame, so the comparison uses the place the body has really
    // reached.
    const Platform::Vector3 expected = zombie->Pelvis().Position() + Platform::Vector3{0.0f, 2.0f, 0.0f};
    EXPECT_NEAR(bar->GetTransform().Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(bar->GetTransform().Position().y, expected.y, 1e-4f);
    EXPECT_NEAR(bar->GetTransform().EulerAngles().z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(BarsTest, AOneShotKillRemovesTheBarInTheSameFrame)
{
    auto [zombie, bar] = Created();
    zombie->Initialize(ZombieState::Ragdoll, 10);
    // The damage passed is 0, so the kill comes from the hit type alone. Without a frame in
    // between, the bar's object is only marked for destruction and can still be queried, while the
    // holder must already have dropped it.
    zombie->Hit(HitType::OneShot, 0);
    EXPECT_TRUE(bar->GetGameObject().IsDestroying());
    EXPECT_EQ(holder.Count(), 0u);
}

TEST(ShadowsSettingsTest, AlphaFadesWithHeightAndStaysWithinZeroToOne)
{
    // Opacity is given on a scale of 0 to 255 and falls in a straight line to nothing at height 4.
    // At height 2 that is 200 * (1 - 2/4) = 100, or 100/255; at 9 the line would reach -250, so
    // the result has to be held at 0.
    const ShadowsSettings settings(4.0f, 200.0f);
    const struct
    {
        float height;
        float alpha;
    } cases[] = {
        {0.0f, 200.0f / 255.0f},
        {2.0f, 100.0f / 255.0f},
        {4.0f, 0.0f},
        {9.0f, 0.0f}, // higher than minDistance used to give a negative alpha
        {std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(settings.AlphaAt(c.height), c.alpha, 1e-5f) << "height " << c.height;
    EXPECT_FLOAT_EQ(ShadowsSettings(1.0f, 255.0f).AlphaAt(0.0f), 1.0f);
}

namespace
{
struct ShadowsTest : ::testing::Test, EnemiesFixture
{
    // Full opacity makes the alpha equal to the plain height fraction. The settings and the ground
    // must be declared before the shadows, which are constructed from both.
    ShadowsSettings settings{4.0f, 255.0f};
    Platform::BoxCollider& ground = MakeGround();
    Shadows shadows{settings, ground};

    ShadowsTest() { shadows.Initialize(); }
    // Disposing here happens before the members and the scene in the base are torn down.
    ~ShadowsTest() override { shadows.Dispose(); }

    Platform::BoxCollider& MakeGround()
    {
        Platform::GameObject& go = scene.CreateObject("Ground");
        go.GetTransform().SetPosition({0.0f, -9.0f, 0.0f});
        return go.AddComponent<Platform::BoxCollider>(Platform::Vector2{10.0f, 2.0f}); // top at y = -8
    }
    /// A body at `at` with its shadow, built as the templates build it.
    std::pair<Platform::GameObject*, Shadow*> Body(Platform::Vector2 at)
    {
        // The scope lasts until the function returns, so the shadow receives its parts while
        // construction is still open.
        Platform::Scene::ConstructionScope scope(scene);
        Platform::GameObject& body = scene.CreateObject("Body");
        body.GetTransform().SetPosition({at, 0.0f});
        Platform::GameObject& child = scene.CreateObject("Shadow", &body);
        auto& sprite = child.AddComponent<Platform::SpriteRenderer>();
        auto& shadow = child.AddComponent<Shadow>();
        shadow.SetParts(body.GetTransform(), sprite);
        return {&body, &shadow};
    }
};
} // namespace

TEST_F(ShadowsTest, SitsOnTheGroundUnderItsBodyAndFades)
{
    // The body is 2 above the ground's top at -8, so its shadow gets 1 - 2/4 = 0.5. Moved to y = 3
    // it is 11 above, well past the fading distance of 4.
    auto [body, shadow] = Body({1.5f, -6.0f});
    EXPECT_EQ(shadow->GetTransform().Parent(), nullptr) << "free of the body";
    EXPECT_EQ(shadows.Count(), 1u);
    body->GetTransform().SetEulerAngles({0.0f, 0.0f, 60.0f});
    shadows.Tick();
    EXPECT_FLOAT_EQ(shadow->GetTransform().Position().x, 1.5f);
    EXPECT_FLOAT_EQ(shadow->GetTransform().Position().y, -8.0f);
    EXPECT_FLOAT_EQ(shadow->GetTransform().EulerAngles().z, 0.0f);
    EXPECT_NEAR(shadow->SpriteRenderer()->material.color.a, 0.5f, 1e-5f);
    body->GetTransform().SetPosition({1.5f, 3.0f, 0.0f});
    shadows.Tick();
    EXPECT_EQ(shadow->SpriteRenderer()->material.color.a, 0.0f) << "far above: invisible, never negative";
}

TEST_F(ShadowsTest, AShadowWhoseBodyIsGoneGoesOnTheNextTick)
{
    auto [body, shadow] = Body({0.0f, -7.0f});
    scene.Destroy(*body);
    // The frame's closing flush completes the destruction, so the tick meets a body that is gone.
    // The shadow was detached from the body and does not vanish with it; the tick has to remove
    // it.
    Frame();
    shadows.Tick();
    EXPECT_EQ(shadows.Count(), 0u);
    EXPECT_TRUE(shadow->GetGameObject().IsDestroying());
}
