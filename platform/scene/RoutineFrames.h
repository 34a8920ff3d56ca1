#pragma once
// Where routines keep their coroutine frames. Routines start and end all through play (a flash on every
// hit, a tween on every shot); each ended frame goes back to a free list of its size, so starting a
// routine allocates nothing once one of its size has ended before. One set of lists per thread.
#include <cstddef>

namespace Veltmoor::Platform
{

class RoutineFrames
{
public:
    static void* Allocate(std::size_t size);
    /// `size` is the one the frame was allocated with.
    static void Release(void* frame, std::size_t size) noexcept;
};

} // namespace Veltmoor::Platform
