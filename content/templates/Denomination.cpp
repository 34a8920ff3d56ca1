/*
 * Builds a coin label: a text on the world UI layer and the game component that receives it
 * through SetText. The text gets its style here but no content.
 */
#include "content/templates/Denomination.h"

#include "game/economy/Denomination.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void Denomination::Register(Scene& scene)
{
    scene.RegisterTemplate(Name,
                           [](GameObject& root)
                           {
                               auto& text = root.AddComponent<TextRenderer>();
                               text.fontSize = 0.5f;
                               text.face = FontFace::Bold;
                               text.sortingLayer = SortingLayer::WorldUi;
                               text.orderInLayer = 5;
                               // The leading :: reaches the game component, since Denomination
                               // alone means this template class here.
                               root.AddComponent<::Veltmoor::Denomination>().SetText(text);
                           });
}

} // namespace Veltmoor::Templates
