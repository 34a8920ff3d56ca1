#pragma once
// Starts the engine for the options given, builds the scene and runs it to the end.
#include "app/CommandLine.h"

namespace Veltmoor::App
{

/// Returns the process exit status: 0 for a clean run, 1 when start-up failed (reported on stderr).
int RunGame(const Options& options);

} // namespace Veltmoor::App
