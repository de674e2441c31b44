#include "platform/device/Memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Whether the heap is glibc's own, rather than a checker's that stands in for it.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define RUVID_GLIBC_HEAP 1
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace ruvid::platform {

namespace {

/// A window's many small objects die together, between longer lived ones that were made beside them, so the
/// heap is soon full of free holes that stay resident, while its top creeps up as the next ones do not fit
/// there: by about a megabyte over a day of play. A trim gives back every whole free page, the holes' as well
/// as the top's, mostly in a fifth of a millisecond; the first after the start, in a few.
void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

#if RUVID_GLIBC_HEAP
/// Faults in the whole pages of `blocks`, as a write would, but without touching what they hold: the loop
/// may have taken them already.
void faultInPages(std::span<const std::span<std::byte>> blocks) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const auto& block : blocks) {
        const auto begin = (reinterpret_cast<std::uintptr_t>(block.data()) + pageSize - 1) & ~(pageSize - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(block.data() + block.size()) & ~(pageSize - 1);
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
}
#endif

} // namespace

// What follows hands blocks of the C library's heap about, as that is what it is about.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)

void LaunchHeap::reserve(std::size_t bytes) {
#if RUVID_GLIBC_HEAP
    // The largest that glibc allows: the launch's largest texture is half that.
    constexpr std::size_t largestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largestHeapBlock));

    // The reserve is taken in blocks that the heap holds, and held down by a small one above them, so that
    // letting them go leaves one free stretch that no trim takes away before the launch is over.
    constexpr std::size_t piece = largestHeapBlock / 2;
    for (std::size_t taken = 0; taken < bytes; taken += piece)
        if (auto* block = static_cast<std::byte*>(std::malloc(piece)))
            m_reserve.emplace_back(block, piece);
    // No hole of the heap holds a block that large yet, so it lies above them. Shrinking it keeps its place.
    m_cap = std::realloc(std::malloc(piece), 1);
    for (const auto& block : m_reserve)
        std::free(block.data());
#else
    static_cast<void>(bytes);
#endif
}

void LaunchHeap::faultIn() const {
#if RUVID_GLIBC_HEAP
    if (m_reserve.empty())
        return;
    // Two threads: more would contend for the kernel's locks.
    const auto blocks = std::span(m_reserve);
    const std::jthread other([blocks] { faultInPages(blocks.subspan(blocks.size() / 2)); });
    faultInPages(blocks.first(blocks.size() / 2));
#endif
}

void LaunchHeap::end() {
#if RUVID_GLIBC_HEAP
    // The textures of the windows come and go, and in the heap would leave holes that the next ones do not
    // fit: over a hundred megabytes in a day.
    constexpr int largeBlock = 64 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
    std::free(std::exchange(m_cap, nullptr));
}

// NOLINTEND(cppcoreguidelines-no-malloc)

void FreePages::giveBackSoon() {
    m_trim.start(quietFor, trimHeap);
}

} // namespace ruvid::platform
