/*
 * Publishes haptic events on the shared events bus and compares what a recording vibrator was
 * asked to play. The fixture wires the vibrator and the settings into the haptic service, and the
 * tests then talk to that service through the bus, apart from the one call that flips the switch.
 * Settings live in a temporary folder, so a saved switch can be read back by a second settings
 * object.
 */
#include "game/services/HapticFeedback.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/level/GameSettings.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

using Call = Platform::RecordingVibrator::Call;

struct HapticFixture
{
    // Runs its destructor's Dispose before any member is destroyed, so the service is shut down
    // while the vibrator and settings it was given still exist.
    explicit HapticFixture(int apiLevel) : vibrator(true, apiLevel) {}
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    GameSettings::SaveFile file;
    GameSettings settings{file, temp.Folder()};
    Platform::RecordingVibrator vibrator;
    HapticFeedback haptics{vibrator, settings};
    ~HapticFixture() { haptics.Dispose(); }
};

TEST(HapticFeedback, TheApiLevelDecidesWhetherTheAmplitudeIsKeptAndBadValuesAreBroughtIntoRange)
{
    struct Case
    {
        int apiLevel;
        std::int64_t duration;
        int amplitude;
        Call played;
    };
    // Above level 25 only -1 passes through unchanged: 0 and -7 become 1, 300 becomes 255, and
    // durations 0 and -5 become 1.
    for (const Case& c :
         {Case{25, 40, 200, {Call::Kind::Vibrate, 40, -1}}, // plain timed buzz
          Case{26, 40, 200, {Call::Kind::Vibrate, 40, 200}},
          Case{26, 40, -1, {Call::Kind::Vibrate, 40, -1}}, // the device's default
          Case{26, 40, 0, {Call::Kind::Vibrate, 40, 1}}, Case{26, 40, 300, {Call::Kind::Vibrate, 40, 255}},
          Case{26, 40, -7, {Call::Kind::Vibrate, 40, 1}}, Case{26, 0, 100, {Call::Kind::Vibrate, 1, 100}},
          Case{26, -5, 100, {Call::Kind::Vibrate, 1, 100}}})
    {
        HapticFixture f(c.apiLevel);
        EventsBus::Instance()->Notify(HapticEvent(c.duration, c.amplitude));
        EXPECT_EQ(f.vibrator.Calls(), std::vector<Call>{c.played})
            << "API " << c.apiLevel << ", " << c.duration << " ms at " << c.amplitude;
    }
}

TEST(HapticFeedback, SwitchedOffTheEventsAreDroppedAndTheSwitchIsSaved)
{
    HapticFixture f(26);
    f.haptics.ChangeHapticState();
    EventsBus::Instance()->Notify(HapticEvent(40, 100));
    EXPECT_TRUE(f.vibrator.Calls().empty());
    // Reads the same folder afresh, so the result comes from what was saved and not from memory.
    GameSettings reloaded(f.file, f.temp.Folder());
    EXPECT_FALSE(reloaded.Data().IsHapticOn());
}

} // namespace
} // namespace Veltmoor
