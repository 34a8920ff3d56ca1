#pragma once
// A scene wired to a headless audio system, with a few plain clips of known lengths.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor::Platform::Testing
{

inline SoundRecipe Beep(float seconds)
{
    SoundRecipe r;
    r.length = seconds;
    r.parts.push_back({});
    r.parts.back().duration = seconds;
    return r;
}

struct AudioFixture
{
    Time time;
    // Declared before the scene: the scene's teardown still stops its sources' sounds.
    AudioSystem audio{MakeDef()};
    Scene scene{time};
    SilentBackend& silent = *audio.Recording();
    const AudioClip& shortClip = audio.Clips().Add("short", Beep(0.25f));
    const AudioClip& longClip = audio.Clips().Add("long", Beep(1.0f));

    AudioFixture() { scene.SetSystem<AudioSystem>(&audio); }

    static AudioSystemDef MakeDef()
    {
        AudioSystemDef def;
        def.headless = true;
        def.channels = 8;
        return def;
    }

    AudioSource& Source(const char* name = "player")
    {
        return scene.CreateObject(name).AddComponent<AudioSource>();
    }

    void Frame(float dt = 1.0f / 60.0f)
    {
        time.BeginFrame(dt);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        audio.Update(time);
        scene.FlushEndOfFrame();
    }
    void Run(float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            Frame(dt);
    }
    /// Current volume of the channel a source's last play went to.
    float LastChannelVolume() const { return silent.ChannelVolume(silent.Plays().back().channel); }
};

} // namespace Veltmoor::Platform::Testing
