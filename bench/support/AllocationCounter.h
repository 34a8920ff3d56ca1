#pragma once
// Counts heap allocations of the whole process, so a benchmark can show that a hot path allocates
// nothing. Include in exactly one source file of a benchmark executable: it replaces operator new.
//
// Opt-in, a benchmark can also record where allocations come from: while `recordCallSites` is set,
// each allocation keeps its return addresses (glibc's backtrace) in a fixed buffer that the benchmark
// reads (CallSiteCount, CallSite) and clears (ForgetCallSites) as it sees fit, e.g. keeping only frames
// of a kind. PrintCallSites then ranks what was kept; an address resolves with `addr2line -Cfe`.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <map>
#include <new>
#include <utility>
#include <vector>

// GCC pairs malloc/free with these replacements and warns about a mismatch that is not one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Veltmoor::Bench
{
inline std::atomic<long long> allocationCount{0};

inline constexpr int CallSiteDepth = 12;
inline constexpr int CallSiteCapacity = 4096;
struct CallSite
{
    void* frames[CallSiteDepth];
    int depth;
};
inline std::atomic<bool> recordCallSites{false};
inline CallSite callSites[CallSiteCapacity];
inline std::atomic<int> callSiteCount{0};
inline thread_local bool insideRecord = false;

inline void RecordCallSite()
{
    // backtrace() allocates on its first call (it loads the unwinder): that one is not recorded.
    if (insideRecord) return;
    const int slot = callSiteCount.fetch_add(1, std::memory_order_relaxed);
    if (slot >= CallSiteCapacity) return;
    insideRecord = true;
    callSites[slot].depth = ::backtrace(callSites[slot].frames, CallSiteDepth);
    insideRecord = false;
}

inline int CallSiteCount()
{
    const int n = callSiteCount.load(std::memory_order_relaxed);
    return n < CallSiteCapacity ? n : CallSiteCapacity;
}

/// Drops the call sites recorded since `keep` (0: all of them).
inline void ForgetCallSites(int keep = 0)
{
    callSiteCount.store(keep, std::memory_order_relaxed);
}

/// Ranks the kept call sites by count, `top` of them, each with its frames (those inside the counter
/// skipped) as backtrace_symbols names them. Allocates: call it with recording off.
inline void PrintCallSites(int top)
{
    std::map<std::vector<void*>, int> counts;
    for (int i = 0; i < CallSiteCount(); ++i)
    {
        const int skip = callSites[i].depth > 2 ? 2 : 0; // RecordCallSite and operator new
        ++counts[std::vector<void*>(callSites[i].frames + skip, callSites[i].frames + callSites[i].depth)];
    }
    std::vector<std::pair<int, const std::vector<void*>*>> ranked;
    for (const auto& [frames, count] : counts)
        ranked.emplace_back(count, &frames);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "%d allocations kept, %zu call sites\n", CallSiteCount(), ranked.size());
    for (std::size_t r = 0; r < ranked.size() && static_cast<int>(r) < top; ++r)
    {
        const std::vector<void*>& frames = *ranked[r].second;
        std::fprintf(stderr, "#%zu: %d allocations\n", r + 1, ranked[r].first);
        char** names = ::backtrace_symbols(frames.data(), static_cast<int>(frames.size()));
        for (std::size_t f = 0; f < frames.size(); ++f)
            std::fprintf(stderr, "    %p %s\n", frames[f], names ? names[f] : "?");
        std::free(names);
    }
}
} // namespace Veltmoor::Bench

void* operator new(std::size_t size)
{
    Veltmoor::Bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (Veltmoor::Bench::recordCallSites.load(std::memory_order_relaxed)) Veltmoor::Bench::RecordCallSite();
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
