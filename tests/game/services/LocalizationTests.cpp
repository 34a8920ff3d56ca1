// The language at first start and after, its saved record, and the labels that follow it.
#include "game/balance/LocalizationProvider.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationButton.h"
#include "game/services/LocalizationSettings.h"
#include "game/services/LocalizationView.h"
#include "game/services/TextLocalization.h"
#include "game/services/UnstableTextEventSender.h"
#include "game/services/UnstableTextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

using Platform::Language;

// Keeps one text table and one data folder per test. A test calls Start before it touches
// `localization`, which is null until then.
class LocalizationTest : public ::testing::Test
{
protected:
    // Each row is key, English, Russian: "play" gives "Play" or "Играть".
    LocalizationTest() { rows.Import({{"play", "Play", "Играть"}, {"title", "Language", "Язык"}}); }

    Localization& Start(Language asked)
    {
        // The old object is destroyed before its successor is built on the same folder; plain
        // assignment would construct the new one while the old one was still alive. A reference
        // from an earlier Start is dangling after this.
        localization.reset();
        localization = std::make_unique<Localization>(settings, rows, temp.Folder(), asked);
        return *localization;
    }
    // Needs a prior Start, because `localization` is dereferenced here. The label gets its key and
    // target text before Construct, and stays empty until something asks the unstable labels to
    // refresh.
    UnstableTextLocalization& Unstable(Platform::GameObject& go, const std::string& id)
    {
        Platform::UiText& text = go.AddComponent<Platform::UiText>();
        auto& label = go.AddComponent<UnstableTextLocalization>();
        label.SetId(id, text);
        label.Construct(*localization);
        return label;
    }
    static const std::string& TextOf(Platform::GameObject& go)
    {
        // The component is dereferenced without a check, so the object must carry a UiText.
        return go.GetComponent<Platform::UiText>()->Text();
    }
    // One pass of the main loop: updates first, then the work left for the end of the frame.
    void Frame()
    {
        scene.RunUpdate();
        scene.FlushEndOfFrame();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    LocalizationSettings settings{SaveLoadSettings("Localization")};
    // Declared last and so destroyed first, before the settings, rows and folder it was built
    // from.
    std::unique_ptr<Localization> localization;
};

// Each start is a new run on the same data folder; the player may pick a language during a run.
TEST_F(LocalizationTest, FirstStartFollowsThePhoneOnceAndThePlayersChoiceAfterThat)
{
    struct Run
    {
        Language phone;
        // Empty when the player picks nothing during the run.
        std::optional<SystemLanguage> picked;
        SystemLanguage expectedAtStart;
        // Compared before `picked` is applied, so it tells what this start itself left behind and
        // not the effect of the pick.
        bool expectedChosen;
    };
    struct Case
    {
        const char* name;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {"russian phone", {{Language::Russian, {}, SystemLanguage::Russian, true}}},
        {"english phone", {{Language::English, {}, SystemLanguage::English, true}}},
        {"german then russian phone",
         {{Language::German, {}, SystemLanguage::English, false},
          {Language::Russian, {}, SystemLanguage::Russian, true}}},
        {"player's choice wins over a later phone",
         {{Language::Russian, SystemLanguage::English, SystemLanguage::Russian, true},
          {Language::Russian, {}, SystemLanguage::English, true}}},
        {"choice on a phone the game has no texts for",
         {{Language::German, SystemLanguage::Russian, SystemLanguage::English, false},
          {Language::English, {}, SystemLanguage::Russian, true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A folder per case keeps one case's saved record from deciding the language of the next;
        // the fixture's own folder stays out of it.
        Testing::TempDataFolder folder;
        for (const Run& run : c.runs)
        {
            // Destroyed at the end of each pass, so the next run can learn the language only from
            // the folder. With a German phone the first run shows English and leaves the flag
            // false; the second run therefore still looks at the phone, finds Russian and sets the
            // flag. Once the flag is true, the phone no longer matters.
            Localization l(settings, rows, folder.Folder(), run.phone);
            EXPECT_EQ(l.CurrentLanguage(), run.expectedAtStart);
            EXPECT_EQ(l.Data().IsDefaultLanguageChanged(), run.expectedChosen);
            if (run.picked) l.ChangeLanguage(*run.picked);
        }
    }
}

TEST_F(LocalizationTest, SavesTheRecordEncodedUnderTheEncodedName)
{
    // German has no texts here, so English is shown as a fallback, which does not count as a
    // choice.
    Start(Language::German);
    EXPECT_FALSE(temp.Has("TG9jYWxpemF0aW9u.json")) << "nothing chosen, nothing saved";
    localization->ChangeLanguage(SystemLanguage::Russian);
    // The file body is Base64 around plain JSON. Russian is stored as the number 30, so
    // renumbering the enum would change what existing saves mean.
    EXPECT_EQ(Crypto::DecodeBase64(temp.Read("TG9jYWxpemF0aW9u.json")),
              R"({"CurrentLanguage":30,"isDefaultLanguageChanged":true})");
}

TEST_F(LocalizationTest, DamagedSaveStartsFromThePhone)
{
    // Written before Start, since the record is read while the object is constructed. Unreadable
    // content is treated like no record, and the phone decides.
    temp.Write("TG9jYWxpemF0aW9u.json", "not base64 at all");
    EXPECT_EQ(Start(Language::Russian).CurrentLanguage(), SystemLanguage::Russian);
}

TEST_F(LocalizationTest, MissingKeyGivesEmptyText)
{
    Localization& l = Start(Language::Russian);
    EXPECT_EQ(l.GetLocalization("play"), "Играть");
    EXPECT_EQ(l.GetLocalization("nope"), "");

    Platform::GameObject& go = scene.CreateObject("Label");
    Platform::UiText& text = go.AddComponent<Platform::UiText>();
    // The text starts out non-empty, so the empty result below proves that Construct overwrote it,
    // without a frame in between.
    text.SetText("nope");
    auto& label = go.AddComponent<TextLocalization>();
    label.SetId("nope", text);
    label.Construct(l);
    EXPECT_EQ(text.Text(), "");
}

TEST_F(LocalizationTest, LabelsAndHeaderFollowTheLanguageWindowAtOnce)
{
    Localization& l = Start(Language::English);
    Platform::GameObject& labelGo = scene.CreateObject("Label");
    Platform::UiText& text = labelGo.AddComponent<Platform::UiText>();
    auto& label = labelGo.AddComponent<TextLocalization>();
    label.SetId("play", text);
    label.Construct(l);

    Platform::GameObject& viewGo = scene.CreateObject("Language");
    Platform::UiText& header = viewGo.AddComponent<Platform::UiText>();
    Platform::Button& open = scene.CreateObject("Open").AddComponent<Platform::Button>();
    Platform::Button& close = scene.CreateObject("Close").AddComponent<Platform::Button>();
    Platform::GameObject& window = scene.CreateObject("Window");
    Platform::Button& ru = window.AddComponent<Platform::Button>();
    Platform::Button& en = scene.CreateObject("En").AddComponent<Platform::Button>();
    auto& english = scene.CreateObject("English").AddComponent<LocalizationButton>();
    english.SetParts(SystemLanguage::English, "EN", en);
    auto& russian = scene.CreateObject("Russian").AddComponent<LocalizationButton>();
    russian.SetParts(SystemLanguage::Russian, "RU", ru);
    auto& view = viewGo.AddComponent<LocalizationView>();
    // The parts are handed over before Construct. The header shows the caption of the button for
    // the current language: "EN" at first, "RU" after the switch.
    view.SetParts({{&english, &russian}, &window, &header, &open, &close});
    view.Construct(l);
    Frame();
    EXPECT_EQ(header.Text(), "EN");
    EXPECT_EQ(text.Text(), "Play");
    EXPECT_FALSE(view.IsWindowOpen());

    open.OnClick().Invoke();
    EXPECT_TRUE(view.IsWindowOpen());
    // One press runs the whole chain before Invoke returns: the language changes, then the header
    // and the label are rewritten. No Frame call stands between the press and the checks.
    ru.OnClick().Invoke();
    EXPECT_EQ(l.CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(header.Text(), "RU");
    EXPECT_EQ(text.Text(), "Играть") << "without waiting for a frame";
    close.OnClick().Invoke();
    EXPECT_FALSE(view.IsWindowOpen());
}

TEST_F(LocalizationTest, PopUpMadeLaterFillsItsLabelsWhenItFirstRuns)
{
    Start(Language::English);
    Frame();
    // The change happens before either label exists, so neither can have been filled by the change
    // itself.
    localization->ChangeLanguage(SystemLanguage::Russian);
    Platform::GameObject& earlier = scene.CreateObject("Earlier");
    Unstable(earlier, "title");
    Frame();
    EXPECT_EQ(TextOf(earlier), "") << "an unstable label waits to be asked";

    Platform::GameObject& popup = scene.CreateObject("Popup");
    Unstable(popup, "play");
    // The sender does its work on the first frame it takes part in, which is why the popup is
    // still empty just below and filled after Frame. Its request reaches labels on other objects
    // too, so `earlier` is filled although it has no sender of its own.
    popup.AddComponent<UnstableTextEventSender>();
    EXPECT_EQ(TextOf(popup), "");
    Frame();
    EXPECT_EQ(TextOf(popup), "Играть");
    EXPECT_EQ(TextOf(earlier), "Язык") << "every unstable label present is refreshed";
}

} // namespace
} // namespace Veltmoor
