#pragma once
// A scene with a UI system and an overlay canvas, shared by the UI tests. Fingers go in through a real
// Input, so the tests exercise the same path as the game.
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <string>

namespace Veltmoor::Platform::Testing
{

struct UiFixture
{
    // Declared so that the scene goes first, then the UI system (which unhooks from the input), then input.
    Time time;
    Input input;
    UiSystem ui;
    Scene scene{time};
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;

    explicit UiFixture(Vector2 screen = {1080, 1920})
    {
        ui.SetScreenSize(screen);
        ui.AttachInput(input);
        scene.SetSystem<UiSystem>(&ui);
        canvas = &MakeCanvas("Canvas");
    }

    Canvas& MakeCanvas(const std::string& name, int sortOrder = 0)
    {
        RectTransform& rt = RectTransform::Create(scene, name);
        Canvas& c = rt.GetGameObject().AddComponent<Canvas>();
        c.SetSortOrder(sortOrder);
        if (!canvasRect) canvasRect = &rt;
        return c;
    }

    /// A child element with an image, placed by anchors (pivot centred) and sized.
    RectTransform& Box(RectTransform& parent, const std::string& name, Vector2 position, Vector2 size)
    {
        RectTransform& rt = RectTransform::Create(parent, name);
        rt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rt.GetGameObject().AddComponent<UiImage>();
        return rt;
    }

    /// One frame as the loop runs it: input, UI dispatch, scene phases, drawing, end of frame.
    void Frame(float dt = 1.0f / 60.0f)
    {
        time.BeginFrame(dt);
        ui.ProcessInput(input);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        ui.BuildMeshes();
        scene.FlushEndOfFrame();
        input.EndFrame();
    }

    void Tap(Vector2 at, int finger = 0)
    {
        input.PointerDown(finger, at);
        input.PointerUp(finger, at);
        Frame();
    }
};

} // namespace Veltmoor::Platform::Testing
