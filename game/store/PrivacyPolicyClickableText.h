#pragma once
// A text with links in it (the privacy policy): a click on a link's words opens the link's address in the
// player's browser, through the device's URL opener, which refuses anything but web addresses. A click
// beside every link does nothing.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class PointerArea;
class RectTransform;
class UiText;
class UrlOpener;
struct PointerEvent;
} // namespace Platform

class PrivacyPolicyClickableText final : public Platform::Component
{
public:
    /// A link: the words it covers and the address it opens.
    struct Link
    {
        Platform::RectTransform* area = nullptr;
        std::string id;
    };
    /// Editor references: the text, the element that takes its clicks, the links; all must outlive this.
    void SetParts(Platform::UiText* text, Platform::PointerArea& clicks, std::vector<Link> links);
    /// Injection method; the opener must outlive this component.
    void Construct(Platform::UrlOpener& opener) { urlOpener = &opener; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &PrivacyPolicyClickableText::Construct);
    }

    /// Opens the link under the click, if any; gives whether one was opened.
    bool OnPointerClick(const Platform::PointerEvent& event);

private:
    void Clicked(const Platform::PointerEvent& event) { OnPointerClick(event); }

    Platform::UiText* text = nullptr;
    std::vector<Link> links;
    Platform::UrlOpener* urlOpener = nullptr;
    Platform::Connection click;
};

} // namespace Veltmoor
