#pragma once
// Counts heap allocations of the whole process, so a benchmark can show that a hot path allocates
// nothing. Include in exactly one source file of a benchmark executable: it replaces operator new.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC pairs malloc/free with these replacements and warns about a mismatch that is not one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Veltmoor::Bench
{
inline std::atomic<long long> allocationCount{0};
}

void* operator new(std::size_t size)
{
    Veltmoor::Bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop
