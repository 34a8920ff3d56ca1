#pragma once
// Starts the engine for the options given, builds the scene and runs it to the end.
#include "app/CommandLine.h"

namespace Veltmoor::App
{

class InputScript;

/// Returns the process exit status: 0 for a clean run, 1 when start-up failed, a scripted step could not
/// be carried out, or the screenshot or the state dump could not be written (reported on stderr).
/// `script`, when given, feeds the input before each frame.
int RunGame(const Options& options, InputScript* script = nullptr);

} // namespace Veltmoor::App
