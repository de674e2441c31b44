#include "platform/device/Memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

} // namespace

void setHeapPolicy() {
#ifdef __GLIBC__
    // Left to itself, glibc soon takes even whole texture pages from the heap. Those of the windows come and
    // go, and leave holes there that the next ones do not fit: over a hundred megabytes in a day.
    constexpr int largeBlock = 64 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void FreePages::giveBackSoon() {
    m_trim.start(quietFor, trimHeap);
}

} // namespace ruvid::platform
