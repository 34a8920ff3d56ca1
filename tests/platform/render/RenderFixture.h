#pragma once
// A scene wired to a RenderSystem, with either the null backend or an offscreen software one, shared by
// the render tests. The offscreen view is 180 x 320 pixels at 10 pixels per world unit.
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/support/PixelChecks.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace Veltmoor::Platform::Testing
{

struct RenderFixture
{
    Time time;
    std::unique_ptr<RenderSystem> render;
    NullRenderBackend* null = nullptr;    // set when built over the null backend
    SdlRenderBackend* software = nullptr; // set when built offscreen
    std::unique_ptr<Scene> scene;         // after render: the scene goes first
    Camera* camera = nullptr;

    /// Over `backend`: a NullRenderBackend or SdlRenderBackend::Offscreen(...).
    explicit RenderFixture(std::unique_ptr<RenderBackend> backend)
    {
        null = dynamic_cast<NullRenderBackend*>(backend.get());
        software = dynamic_cast<SdlRenderBackend*>(backend.get());
        render = std::make_unique<RenderSystem>(std::move(backend));
        scene = std::make_unique<Scene>(time);
        scene->SetSystem<RenderSystem>(render.get());
        GameObject& cam = scene->CreateObject("Camera");
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 16.0f; // 320 px tall: 10 px per unit
    }
    RenderFixture(const RenderFixture&) = delete;
    RenderFixture& operator=(const RenderFixture&) = delete;
    ~RenderFixture() { scene.reset(); }

    GameObject& Make(const char* name, Vector2 position = {}, GameObject* parent = nullptr)
    {
        GameObject& go = scene->CreateObject(name, parent);
        go.GetTransform().SetLocalPosition({position, 0.0f});
        return go;
    }
    void Frame()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene->RunUpdate();
        scene->RunLateUpdate();
        render->Render();
        scene->FlushEndOfFrame();
    }
    /// The pixel of `shot` that shows world point `world` in the last frame's view.
    Color WorldPixel(const Image& shot, Vector2 world) const
    {
        const Vector2 p = render->View().WorldToScreen(world);
        return shot.Get(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

} // namespace Veltmoor::Platform::Testing
