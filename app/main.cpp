/*
 * Turns the command line into one run of the game and passes on its status. Bad options or a bad
 * script end with 2, which keeps them apart from the 1 of a failed run.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/InputScript.h"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    using namespace Veltmoor::App;
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
    {
        std::fprintf(stderr, "veltmoor: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    if (parsed.options->help)
    {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    // A bad script is a usage error too: reported before anything starts.
    std::optional<InputScript> script;
    if (!parsed.options->script.empty())
    {
        std::string error;
        script = InputScript::Load(parsed.options->script, error);
        if (!script)
        {
            std::fprintf(stderr, "veltmoor: %s\n", error.c_str());
            return 2;
        }
    }
    // `script` lives until main returns, so the pointer stays valid for the whole run.
    const int status = RunGame(*parsed.options, script ? &*script : nullptr);
    SDL_Quit();
    return status;
}
