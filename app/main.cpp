#include "app/CommandLine.h"
#include "app/Game.h"

#include <SDL.h>

#include <cstdio>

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
    const int status = RunGame(*parsed.options);
    SDL_Quit();
    return status;
}
