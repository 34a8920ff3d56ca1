/*
 * Builds a world text object: a bold TextRenderer, handed to the Achievements::NiceWord component
 * on the same object. No word is set here.
 */
#include "content/templates/NiceWord.h"

#include "game/achievements/NiceWord.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void NiceWord::Register(Scene& scene)
{
    scene.RegisterTemplate(Name,
                           [](GameObject& root)
                           {
                               auto& text = root.AddComponent<TextRenderer>();
                               text.fontSize = 0.62f;
                               text.face = FontFace::Bold;
                               text.sortingLayer = SortingLayer::WorldUi;
                               text.orderInLayer = 12;
                               // The namespace is needed: inside this method plain NiceWord means
                               // the template class, not the game component.
                               root.AddComponent<Achievements::NiceWord>().SetText(text);
                           });
}

} // namespace Veltmoor::Templates
