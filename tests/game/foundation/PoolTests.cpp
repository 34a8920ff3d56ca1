// Pool rules: parking, the size cap, double parking, and objects lost to a scene change.
#include "game/foundation/Pool.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

// Checks how a pool parks scene objects, hands them out by component type and gives up those it
// cannot keep. Coin and Word are empty components that serve only as two types to ask for. The
// fixture registers the "Coin" template, from which Initialize fills the pool and NewCoin makes
// loose objects. Parking deactivates an object, taking it out activates it, and destruction is
// completed when the scene flushes the end of the frame.
class Coin : public Platform::Component
{
};
class Word : public Platform::Component
{
};

class PoolTest : public ::testing::Test
{
protected:
    PoolTest()
    {
        // Must come before any Initialize or NewCoin, which look the template up by name.
        scene.RegisterTemplate("Coin", [](Platform::GameObject& root) { root.AddComponent<Coin>(); });
    }
    Platform::GameObject& NewCoin() { return scene.Instantiate("Coin"); }

    Platform::Time time;
    // Takes the time by reference, so it is declared after it; the pool in turn needs the scene.
    Platform::Scene scene{time};
    Pool& pool = scene.CreateObject("Pool").AddComponent<Pool>();
};

TEST_F(PoolTest, InitializeParksCopiesAndFromPoolHandsThemOut)
{
    pool.Initialize(3, "Coin");
    EXPECT_EQ(pool.PoolSize(), 3);
    Coin* coin = pool.FromPool<Coin>();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.PoolSize(), 2);
    pool.ToPool(*coin);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.PoolSize(), 3);
}

TEST_F(PoolTest, AFullPoolDestroysTheNextObject)
{
    pool.Initialize(20, "Coin");
    Platform::GameObject& extra = NewCoin();
    // The pool already holds its limit of 20, so the 21st object is marked for destruction and the
    // count stays.
    pool.ToPool(extra);
    EXPECT_EQ(pool.PoolSize(), 20);
    EXPECT_TRUE(extra.IsDestroying());
}

TEST_F(PoolTest, AskingForAnotherTypeLeavesTheParkedObjectsWithoutIt)
{
    Platform::GameObject& coin = NewCoin();
    Platform::GameObject& word = scene.CreateObject("Word");
    Word& wordComponent = word.AddComponent<Word>();
    pool.ToPool(coin);
    pool.ToPool(word);

    EXPECT_EQ(pool.FromPool<Word>(), &wordComponent); // found behind the coin
    EXPECT_EQ(pool.FromPool<Word>(), nullptr);
    EXPECT_EQ(pool.PoolSize(), 1);
    // The search passed over the coin without activating it.
    EXPECT_FALSE(coin.ActiveSelf());
    EXPECT_EQ(pool.FromPool<Coin>(), coin.GetComponent<Coin>());
}

TEST_F(PoolTest, ParkingTwiceKeepsOneEntry)
{
    Platform::GameObject& coin = NewCoin();
    pool.ToPool(coin);
    pool.ToPool(coin);
    EXPECT_EQ(pool.PoolSize(), 1);
}

TEST_F(PoolTest, EmptyPoolGivesNone)
{
    EXPECT_EQ(pool.FromPool<Coin>(), nullptr);
}

TEST_F(PoolTest, ObjectsDestroyedByASceneChangeAreDroppedFromThePool)
{
    // Keeps the pool alive through the reload while its parked coins, ordinary scene objects, are
    // destroyed.
    scene.DontDestroyOnLoad(pool.GetGameObject());
    pool.Initialize(4, "Coin");
    scene.ReloadScene();
    scene.FlushEndOfFrame();
    // The pool must notice that its four entries no longer exist and drop them rather than hand
    // one out.
    EXPECT_EQ(pool.FromPool<Coin>(), nullptr);
    EXPECT_EQ(pool.PoolSize(), 0);
}

TEST_F(PoolTest, ClearDestroysEveryPooledObject)
{
    pool.Initialize(2, "Coin");
    pool.Clear();
    EXPECT_EQ(pool.PoolSize(), 0);
    // The pool forgets its objects at once, but the scene counts them until the end of the frame.
    scene.FlushEndOfFrame();
    EXPECT_EQ(scene.ObjectCount(), 1u); // only the pool's own object
}

} // namespace
} // namespace Veltmoor
