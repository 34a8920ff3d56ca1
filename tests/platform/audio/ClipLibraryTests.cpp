/*
 * Checks how the clip library treats a name it already holds, for single adds and for whole sets.
 * The recipes carry a length but no parts, since only frame counts, names and identity are
 * compared.
 */
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;

namespace
{
SoundRecipe Silence(float seconds)
{
    SoundRecipe r;
    r.length = seconds;
    return r;
}
} // namespace

TEST(ClipLibrary, KeepsTheFirstClipOfAName)
{
    ClipLibrary library(AudioFormat{8000, 1});
    const AudioClip& first = library.Add("x", Silence(0.1f));
    const AudioClip& again = library.Add("x", Silence(0.2f));
    EXPECT_EQ(&first, &again);
    // 0.1 s at 8000 Hz is 800 frames; the second recipe would have given 1600.
    EXPECT_EQ(first.Frames(), 800u);
    EXPECT_EQ(library.Find("missing"), nullptr);
    const AudioClip stranger("x", {0.0f}, library.Format());
    EXPECT_TRUE(library.Owns(first));
    EXPECT_FALSE(library.Owns(stranger)) << "same name, different clip";
}

// A scene started twice hands the library its set twice: the clips in use stay, new names join in order.
TEST(ClipLibrary, AddingASetAgainKeepsTheClipsThereAndAddsOnlyNewNames)
{
    ClipLibrary library(AudioFormat{8000, 1});
    library.AddAll({{"a", Silence(0.1f)}, {"b", Silence(0.2f)}});
    const AudioClip* a = library.Find("a");
    // The 0.5 s recipe would make "a" 4000 frames long, so the 800 below shows it was dropped.
    library.AddAll({{"c", Silence(0.3f)}, {"a", Silence(0.5f)}});
    EXPECT_EQ(library.Find("a"), a);
    EXPECT_EQ(a->Frames(), 800u);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"a", "b", "c"}));
}
