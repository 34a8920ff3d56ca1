/*
 * Runs the built game as a separate process and judges it from outside, by exit status and printed
 * text. One helper builds each command line, and every test reads the status and output it hands
 * back. A refused option is expected to give status 2, help 0, and a run that starts but cannot
 * deliver its screenshot 1.
 */
#include "tests/support/RunCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using GameRun = Veltmoor::Platform::Testing::CommandRun;

GameRun RunGame(const std::string& args)
{
    return Veltmoor::Platform::Testing::RunCommand(std::string(VELTMOOR_EXE) + " " + args);
}
} // namespace

TEST(CommandLine, BadOptionsPrintOneLineAndUsageAndExitWith2)
{
    struct Case
    {
        const char* args;
        const char* message;
    };
    // A value can be missing, empty, not a number, out of range or too large, and each must give
    // the option's own message. The --bot and --script pair comes in both orders, so the clash
    // must not depend on which is read first.
    for (const Case& c :
         {Case{"--bogus", "unknown option '--bogus'"}, Case{"--frames", "--frames needs"},
          Case{"--frames ten", "--frames needs"}, Case{"--frames 0", "--frames needs"},
          Case{"--seed -3", "--seed needs"}, Case{"--data-dir", "--data-dir needs"},
          Case{"--data-dir ''", "--data-dir needs"}, Case{"--screenshot ''", "--screenshot needs"},
          Case{"--ads sometimes", "--ads needs one of"}, Case{"--language xx", "--language needs"},
          Case{"--script", "--script needs"}, Case{"--dump-state ''", "--dump-state needs"},
          Case{"--bot --script x.jsonl", "--bot and --script both play"},
          Case{"--script x.jsonl --bot", "--bot and --script both play"},
          Case{"--advance-clock", "--advance-clock needs"},
          Case{"--advance-clock -60", "--advance-clock needs"},
          Case{"--advance-clock 1h", "--advance-clock needs"},
          Case{"--advance-clock 99999999999999", "--advance-clock needs"}})
    {
        const GameRun r = RunGame(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Searching back from position 0 can match only there, so nothing may be printed before
        // the message: "--frames 0" must begin "veltmoor: --frames needs", with the rest of the
        // line left open.
        EXPECT_EQ(r.output.rfind(std::string("veltmoor: ") + c.message, 0), 0u) << r.output;
        EXPECT_NE(r.output.find("usage: veltmoor"), std::string::npos) << c.args;
    }
}

TEST(CommandLine, HelpExitsCleanly)
{
    const GameRun r = RunGame("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
    EXPECT_NE(r.output.find("--advance-clock SECONDS"), std::string::npos);
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    const GameRun r = RunGame(
        "--headless --frames 2 --data-dir /tmp/veltmoor-cli-data --screenshot /nonexistent-folder/shot.png");
    EXPECT_EQ(r.status, 1) << r.output;
}
