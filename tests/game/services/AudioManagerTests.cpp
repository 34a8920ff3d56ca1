/*
 * Checks the music fade, the mute switches and the saved settings of an AudioManager on a headless
 * audio system. Build makes the clips, players and manager and calls Awake and Start by hand.
 * Events then go in over EventsBus, and Frames moves the clock and calls Update, which advances a
 * fade. Results are read from the audio sources, the mixer and a second copy of the settings.
 */
#include "game/services/AudioManager.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/BackgroundMusicEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/StopBackgroundMusicEvent.h"
#include "game/level/GameSettings.h"
#include "game/services/AudioManagerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

Platform::SoundRecipe Tone(float seconds)
{
    Platform::SoundRecipe r;
    Platform::SynthPart p;
    p.duration = seconds;
    r.parts.push_back(p);
    return r;
}

class AudioManagerTest : public ::testing::Test
{
protected:
    Platform::AudioSystem audio{Platform::AudioSystemDef{.headless = true}}; // outlives the scene's players
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    GameSettings::SaveFile file;
    GameSettings gameSettings{file, temp.Folder()};
    AudioManagerSettings settings;
    AudioManager* manager = nullptr;
    Platform::AudioSource* music = nullptr;
    Platform::AudioSource* sounds = nullptr;
    const Platform::AudioClip* beep = nullptr;

    // May run twice in one test, as the test of fades without length does. The audio system keeps
    // its clips between calls, so each is added only if missing, and the pointers move on to the
    // newest players and manager.
    void Build(float fadeSeconds)
    {
        scene.SetSystem<Platform::AudioSystem>(&audio);
        if (!audio.Clips().Contains("track")) audio.Clips().Add("track", Tone(4));
        if (!audio.Clips().Contains("beep")) audio.Clips().Add("beep", Tone(0.3f));
        settings.SetValues({audio.Clips().Find("track")}, fadeSeconds, 0.5f);
        beep = audio.Clips().Find("beep");
        Platform::GameObject& root = scene.CreateObject("Audio");
        auto player = [&](const char* name) -> Platform::AudioSource&
        { return scene.CreateObject(name, &root).AddComponent<Platform::AudioSource>(); };
        sounds = &player("Sounds");
        music = &player("Music");
        manager = &root.AddComponent<AudioManager>();
        // The parts and then the settings are handed over before Awake and Start run.
        manager->SetParts({sounds, &player("Zombies"), &player("Shots"), music});
        manager->Construct(settings, gameSettings);
        manager->Awake();
        manager->Start();
    }
    void Frames(int n, float seconds = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            time.BeginFrame(seconds);
            manager->Update();
        }
    }
};

TEST_F(AudioManagerTest, EachTrackFadesInFromSilenceToItsVolume)
{
    Build(1.0f);
    EventsBus::Instance()->Notify(BackgroundMusicEvent());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0.0f);
    // Half of a one-second fade towards 0.5 gives 0.25. The ten frames after that go 0.5 seconds
    // past the end, so the volume must stop at its target.
    Frames(5);
    EXPECT_NEAR(music->Volume(), 0.25f, 1e-5f);
    Frames(10);
    EXPECT_NEAR(music->Volume(), 0.5f, 1e-5f);
    EXPECT_FALSE(manager->IsFadingIn());

    EventsBus::Instance()->Notify(BackgroundMusicEvent());
    EXPECT_EQ(music->Volume(), 0.0f) << "a new track starts from silence again";
    EventsBus::Instance()->Notify(StopBackgroundMusicEvent());
    EXPECT_FALSE(music->IsPlaying());
    // Twenty frames are twice the length of the fade, enough for one left running to show.
    Frames(20);
    EXPECT_EQ(music->Volume(), 0.0f) << "a stopped track is not faded back in";
}

TEST_F(AudioManagerTest, AFadeWithoutLengthSetsTheVolumeAtOnce)
{
    // Zero and a negative length both mean no fade, so the full volume is there before any Update.
    for (const float seconds : {0.0f, -1.0f})
    {
        Build(seconds);
        EventsBus::Instance()->Notify(BackgroundMusicEvent());
        EXPECT_EQ(music->Volume(), 0.5f) << seconds;
        EXPECT_FALSE(manager->IsFadingIn());
    }
}

TEST_F(AudioManagerTest, MutedMusicPlaysOnAndSoundsOffSilenceOnlyTheEffectsGroup)
{
    Build(0.5f);
    EventsBus::Instance()->Notify(BackgroundMusicEvent());
    manager->ChangeMusicState();
    EXPECT_TRUE(music->Mute());
    EXPECT_TRUE(music->IsPlaying()) << "switching music back on resumes mid-track";
    manager->ChangeMusicState();
    EXPECT_FALSE(music->Mute());

    manager->ChangeSoundsState();
    float db = 0;
    ASSERT_TRUE(audio.Mixer().GetFloat(AudioManager::SoundsVolume, db));
    EXPECT_EQ(db, -80.0f);
    // At -80 dB the group's gain is expected to be exactly 0, not merely small.
    EXPECT_EQ(audio.Mixer().Gain(Platform::AudioMixer::Sounds), 0.0f);
    EXPECT_GT(audio.Mixer().Gain(Platform::AudioMixer::Music), 0.0f) << "the music is not affected";
    EventsBus::Instance()->Notify(PlaySoundEvent(beep));
    EXPECT_EQ(sounds->OneShotsPlaying(), 1) << "the sound plays, inaudibly";
    manager->ChangeSoundsState();
    ASSERT_TRUE(audio.Mixer().GetFloat(AudioManager::SoundsVolume, db));
    EXPECT_EQ(db, 0.0f);

    // Reads the settings again from the same folder. Both switches went off and on, so on is
    // expected; if only the first change of either had been written, these checks would fail.
    GameSettings reloaded(file, temp.Folder());
    EXPECT_TRUE(reloaded.Data().IsMusicOn());
    EXPECT_TRUE(reloaded.Data().IsSoundsOn());
}

} // namespace
} // namespace Veltmoor
