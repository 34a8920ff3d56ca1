// Scripted input and the state dump, through the real executable where the command line is what counts.
#include "app/InputScript.h"
#include "content/screens/LanguageSwitch.h"
#include "content/screens/Upgrades.h"
#include "game/foundation/Crypto.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/TempDir.h"

#include "tests/support/RunCommand.h"

#include "tests/e2e/GameLaunch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace
{
using Veltmoor::Platform::Testing::TempDir;

using GameRun = Veltmoor::Platform::Testing::CommandRun;

GameRun RunGame(const std::string& args)
{
    return Veltmoor::Platform::Testing::RunCommand(std::string(VELTMOOR_EXE) + " " + args);
}

std::filesystem::path Write(const TempDir& dir, const std::string& name, const std::string& text)
{
    const auto file = dir.Path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

nlohmann::json ReadDump(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A headless run over its own saves, with the script and the dump given.
GameRun RunScript(const TempDir& dir, const std::string& script, const std::string& more = "")
{
    const auto file = Write(dir, "script.jsonl", script);
    return RunGame("--headless --data-dir " + (dir.Path() / "data").string() + " --script " + file.string() +
                   " --dump-state " + (dir.Path() / "state.json").string() + " " + more);
}
} // namespace

TEST(Script, ABadLineIsRefusedBeforeTheFirstFrameNamingTheFileAndLine)
{
    struct Case
    {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"not json", 1, "not a JSON object"},
        {"[1, 2]", 1, "one JSON object"},
        {"{\"frame\":1,\"down\":[0.5,0.5]}\n\n  \n{\"frame\":2,\"jump\":true}", 4, "unknown key \"jump\""},
        {"{\"down\":[0.5,0.5]}", 1, "\"frame\" is missing"},
        {"{\"frame\":\"3\",\"up\":true}", 1, "\"frame\" must be a whole number"},
        {"{\"frame\":1.5,\"up\":true}", 1, "\"frame\" must be a whole number"},
        {"{\"frame\":-1,\"up\":true}", 1, "\"frame\" must be a whole number"},
        {"{\"frame\":5,\"up\":true}\n{\"frame\":5,\"up\":true}\n{\"frame\":4,\"up\":true}", 3, "backwards"},
        {"{\"frame\":1,\"down\":[0.5]}", 1, "\"down\" must be [x, y]"},
        {"{\"frame\":1,\"down\":[\"a\",0.5]}", 1, "\"down\" must be [x, y]"},
        {"{\"frame\":1,\"move\":[1.2,0.5]}", 1, "\"move\" must be [x, y]"},
        {"{\"frame\":1,\"down\":[0.5,-0.1]}", 1, "\"down\" must be [x, y]"},
        {"{\"frame\":1,\"up\":1}", 1, "\"up\" must be true"},
        {"{\"frame\":1,\"quit\":false}", 1, "\"quit\" must be true"},
        {"{\"frame\":1,\"press\":\"\"}", 1, "\"press\" must be an object path"},
        {"{\"frame\":1,\"press\":\"Canvas//Play\"}", 1, "\"press\" must be an object path"},
        {"{\"frame\":1,\"press\":7}", 1, "\"press\" must be an object path"},
        {"{\"frame\":1}", 1, "no action"},
        {"{\"frame\":1,\"up\":true,\"quit\":true}", 1, "one action per line"},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        const GameRun r = RunScript(dir, c.text);
        const std::string where =
            "veltmoor: " + (dir.Path() / "script.jsonl").string() + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_EQ(r.output.rfind(where, 0), 0u) << c.text << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.text << "\n" << r.output;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data")) << "nothing starts before the check";
    }
    TempDir dir;
    const GameRun missing = RunGame("--headless --script " + (dir.Path() / "none.jsonl").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("none.jsonl: cannot read the script"), std::string::npos) << missing.output;
}

TEST(Script, ATouchOnTheStartAreaStartsTheLevel)
{
    struct Case
    {
        const char* script;
        const char* state;
    };
    // The touch itself starts the level, so the finger that touched steers on; a touch on the upgrade
    // panel, which takes the lower part of the idle screen, is the panel's own.
    for (const Case& c :
         {Case{"{\"frame\":10,\"down\":[0.5,0.5]}\n{\"frame\":12,\"up\":true}", "Game"},
          Case{"{\"frame\":10,\"down\":[0.3,0.4]}\n{\"frame\":10,\"up\":true}", "Game"},
          Case{"{\"frame\":10,\"down\":[0.5,0.5]}\n{\"frame\":12,\"move\":[0.6,0.5]}", "Game"},
          Case{"{\"frame\":10,\"down\":[0.5,0.75]}\n{\"frame\":12,\"up\":true}", "Prepare"},
          Case{"", "Prepare"}})
    {
        TempDir dir;
        // A returning player: the start area shows the upgrade panel, which a new player's first level hides.
        Veltmoor::Testing::SkipTutorial(dir.Path() / "data");
        const GameRun r = RunScript(dir, c.script, "--frames 30");
        ASSERT_EQ(r.status, 0) << r.output;
        const nlohmann::json dump = ReadDump(dir.Path() / "state.json");
        ASSERT_FALSE(dump.is_discarded()) << r.output;
        EXPECT_EQ(dump["frames"], 30);
        EXPECT_EQ(dump["level"]["number"], 1);
        EXPECT_EQ(dump["level"]["state"], c.state) << c.script;
        EXPECT_TRUE(dump["bodies"]["count"].is_number_integer());
        EXPECT_EQ(dump["bodies"]["outOfArena"], 0);
        EXPECT_GT(dump["frameProfile"]["draw"].get<double>(), 0.0);
        EXPECT_GT(dump["frameProfile"]["frame"].get<double>(), dump["frameProfile"]["draw"].get<double>());
    }
}

TEST(Script, AQuitEndsAnEndlessRunBeforeItsFrameAndTheDumpIsWritten)
{
    TempDir dir;
    const GameRun r = RunScript(dir, "{\"frame\":3,\"down\":[0.5,0.5]}\n{\"frame\":25,\"quit\":true}\n"
                                     "{\"frame\":26,\"up\":true}\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json dump = ReadDump(dir.Path() / "state.json");
    EXPECT_EQ(dump["frames"], 25);
    EXPECT_EQ(dump["level"]["state"], "Game") << "the touch started the level; the quit came before the lift";
    EXPECT_EQ(dump["screen"], "play");
}

TEST(StateDump, AnUnwritablePathFailsTheRun)
{
    TempDir dir;
    const GameRun r = RunGame("--headless --frames 2 --data-dir " + (dir.Path() / "data").string() +
                              " --dump-state /nonexistent-folder/state.json");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("cannot write the state dump"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("/nonexistent-folder/state.json"), std::string::npos) << r.output;
}

// The upgrade panel is pressed as a player presses it: the buy button buys the selected track (firepower
// at start), a tab selects its track, and the dump shows the purse and the levels after.
TEST(Script, PressesOnTheUpgradePanelBuyWithTheSavedGold)
{
    TempDir dir;
    // A returning player: the start area shows the upgrade panel, which a new player's first level hides.
    Veltmoor::Testing::SkipTutorial(dir.Path() / "data");
    std::filesystem::create_directories(dir.Path() / "data");
    Write(dir, "data/Q3VycmVuY2llcw==.json", // the purse's file, holding 300 gold
          Veltmoor::Crypto::EncodeBase64(R"({"Currencies":[{"CurrencyType":0,"Currency":300}]})"));
    const std::string buy = Veltmoor::Screens::Upgrades::BuyButtonPath;
    const std::string tabs = std::string(Veltmoor::Screens::Upgrades::PanelPath) + "/Tabs/";
    const GameRun r = RunScript(dir,
                                "{\"frame\":5,\"press\":\"" + buy + "\"}\n" + "{\"frame\":10,\"press\":\"" +
                                    tabs + "BulletsPerSecond\"}\n" + "{\"frame\":15,\"press\":\"" + buy +
                                    "\"}\n" + "{\"frame\":20,\"press\":\"" + buy + "\"}",
                                "--frames 25");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json dump = ReadDump(dir.Path() / "state.json");
    // 300 buys firepower (100) and one fire-rate level (164); the second fire-rate press finds the button
    // disabled with 36 left.
    EXPECT_EQ(dump["currencies"]["Gold"], 36) << r.output;
    EXPECT_EQ(dump["upgrades"]["Firepower"], 2);
    EXPECT_EQ(dump["upgrades"]["BulletsPerSecond"], 2);
    EXPECT_EQ(dump["upgrades"]["GoldDrop"], 1);
    EXPECT_EQ(dump["level"]["state"], "Prepare") << "presses on the panel start nothing";
}

// A press goes through the engine's input and UI dispatch, as a finger's tap would: it must land on the
// element wherever the element sits on the screen.
TEST(Script, APressTapsTheCentreOfTheElementAtItsPath)
{
    using namespace Veltmoor::Platform;
    EngineDef def;
    def.headless = true;
    Engine engine(def);
    UiFactory ui(engine.GetScene());
    Canvas& canvas = ui.OverlayCanvas("Canvas");
    RectTransform& menu = ui.Element(RectTransform::Of(canvas.GetGameObject()), "Menu");
    menu.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    const auto decoy = ui.Button(menu, "Play", "Decoy"); // the same name, elsewhere in the tree
    decoy.rect->GetGameObject().SetActive(false);
    const auto play = ui.Button(menu, "Play", "Play");
    play.rect->Place({0.8f, 0.1f}, {0.8f, 0.1f}, {0.5f, 0.5f}, {}, {200, 100}); // low on the right
    int clicks = 0, decoyClicks = 0;
    struct Counter
    {
        int* n;
        void Count() { ++*n; }
    } counter{&clicks}, decoyCounter{&decoyClicks};
    auto c1 = play.button->OnClick().Connect<&Counter::Count>(&counter);
    auto c2 = decoy.button->OnClick().Connect<&Counter::Count>(&decoyCounter);
    engine.RunFrame();

    std::string error;
    auto script = Veltmoor::App::InputScript::Parse(
        "{\"frame\":1,\"press\":\"Canvas/Menu/Play\"}\n{\"frame\":2,\"press\":\"Canvas/Menu/Stop\"}",
        "menu.jsonl", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(script->ApplyDue(1, engine, error)) << error;
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(decoyClicks, 0);

    EXPECT_FALSE(script->ApplyDue(2, engine, error));
    EXPECT_EQ(error,
              "menu.jsonl:2: nothing to press at \"Canvas/Menu/Stop\" (no active object at that path)");
}

// The player's pick in the language window holds over the asked language on every later start, and
// touching the switch starts no level.
TEST(Script, TheLanguagePickedOnTheMainScreenIsKeptOverTheAskedOne)
{
    using Veltmoor::Screens::LanguageSwitch;
    TempDir dir;
    const auto press = [](int frame, const char* path)
    { return "{\"frame\":" + std::to_string(frame) + ",\"press\":\"" + path + "\"}\n"; };
    struct Run
    {
        std::string script;
        const char* expected;
    };
    const Run runs[] = {
        {press(5, LanguageSwitch::OpenPath) + press(10, LanguageSwitch::RussianPath), "ru"},
        {"", "ru"},
        {press(5, LanguageSwitch::OpenPath) + press(10, LanguageSwitch::EnglishPath), "en"},
    };
    for (const Run& run : runs)
    {
        const GameRun r = RunScript(dir, run.script,
                                    "--frames 15 --language " +
                                        std::string(run.expected == std::string("ru") ? "en" : "ru"));
        ASSERT_EQ(r.status, 0) << r.output;
        const nlohmann::json dump = ReadDump(dir.Path() / "state.json");
        EXPECT_EQ(dump["language"], run.expected) << run.script;
        EXPECT_EQ(dump["level"]["state"], "Prepare");
    }
}
