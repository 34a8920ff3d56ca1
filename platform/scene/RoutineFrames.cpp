#include "platform/scene/RoutineFrames.h"

#include <array>
#include <new>

namespace Veltmoor::Platform
{

namespace
{
// Sizes round up to a multiple of Step; frames larger than the last class go straight to the heap.
constexpr std::size_t Step = 64;
constexpr std::size_t Classes = 32;

struct Block
{
    Block* next;
};

struct FreeLists
{
    std::array<Block*, Classes> heads{};
    ~FreeLists();
};

// Set once the thread's lists are gone: a frame released after that (by a routine held in a static)
// goes back to the heap.
thread_local bool listsGone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists()
{
    for (Block*& head : heads)
        while (head)
        {
            Block* next = head->next;
            ::operator delete(head);
            head = next;
        }
    listsGone = true;
}

std::size_t ClassOf(std::size_t size)
{
    return (size + Step - 1) / Step; // 0 only for size 0
}
} // namespace

void* RoutineFrames::Allocate(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > Classes || listsGone) return ::operator new(size);
    Block*& head = lists.heads[c - 1];
    if (!head) return ::operator new(c* Step);
    Block* block = head;
    head = block->next;
    return block;
}

void RoutineFrames::Release(void* frame, std::size_t size) noexcept
{
    const std::size_t c = ClassOf(size);
    if (c == 0 || c > Classes || listsGone)
    {
        ::operator delete(frame);
        return;
    }
    Block* block = static_cast<Block*>(frame);
    block->next = lists.heads[c - 1];
    lists.heads[c - 1] = block;
}

} // namespace Veltmoor::Platform
