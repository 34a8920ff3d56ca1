#pragma once
// What the sample screens share: a 540 × 960 software renderer with the UI attached, a scene, the night
// sky backdrop, and a frame that updates and draws.
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <memory>

namespace Veltmoor::Platform::Testing
{

struct SampleStage
{
    Time time;
    std::unique_ptr<RenderSystem> render; // empty when SDL offers no software renderer
    UiSystem ui;
    std::unique_ptr<Scene> scene;

    SampleStage()
    {
        auto backend = SdlRenderBackend::Offscreen(540, 960);
        if (!backend) return;
        render = std::make_unique<RenderSystem>(std::move(backend));
        ui.SetScreenSize({540, 960});
        ui.AttachRenderer(*render);
        scene = std::make_unique<Scene>(time);
        scene->SetSystem<UiSystem>(&ui);
    }
    ~SampleStage() { scene.reset(); }

    /// The sky gradient behind every sample, on a canvas below the others.
    void Backdrop(UiFactory& f)
    {
        RectTransform& back = f.OverlayCanvas("Backdrop", -1).GetRectTransform();
        RectTransform& sky = f.Element(back, "Sky");
        sky.Stretch();
        UiImage& skyImage = sky.GetGameObject().AddComponent<UiImage>();
        skyImage.SetColor(Color::Hex(0x27305A));
        skyImage.SetGradientBottom(Color::Hex(0x141A2E));
    }

    void Frame()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene->RunUpdate();
        scene->RunLateUpdate();
        render->Render();
        scene->FlushEndOfFrame();
    }
};

} // namespace Veltmoor::Platform::Testing
