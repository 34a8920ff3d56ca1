#pragma once
// SIGINT and SIGTERM end a run the way closing the window does. The handler only records the signal (all
// a handler may safely do); the main loop reads it between frames and asks the engine to quit, so the
// quit handlers run and progress is saved. A second signal while the run winds down ends the process.
namespace Veltmoor::App
{

class SignalStop
{
public:
    /// Installs the handlers for SIGINT and SIGTERM. Call before SDL starts, with SDL told to leave the
    /// signals alone: its own handlers turn them into window events, which a headless run never reads.
    static void Install();
    /// The signal received since Install, or 0.
    static int Received();
};

} // namespace Veltmoor::App
