#include "speed/Meter.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <ctime>

namespace ruvid::bench {

namespace {

thread_local long allocationsMade = 0;
Millis timeInGl;

Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Calls the library's function that `standIn` has taken the name of, and keeps its cost off our account.
template <auto standIn, typename... Args>
void callAside(const char* name, Args... args) {
    const Millis start = threadTime();
    const long allocations = allocationsMade;
    static const auto function = reinterpret_cast<decltype(standIn)>(dlsym(RTLD_NEXT, name));
    function(args...);
    allocationsMade = allocations;
    timeInGl += threadTime() - start;
}

} // namespace

Millis Meter::ownWorkSoFar() {
    return threadTime() - timeInGl;
}

long Meter::allocationsSoFar() {
    return allocationsMade;
}

// The program's own definitions come before those of the libraries, so the game calls these unchanged.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocationsMade;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocationsMade;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++allocationsMade;
    return __libc_realloc(block, size);
}

void glClear(GLbitfield mask) {
    callAside<glClear>(__func__, mask);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    callAside<glBufferData>(__func__, target, size, data, usage);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    callAside<glDrawElements>(__func__, mode, count, type, indices);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    callAside<glTexSubImage2D>(__func__, target, level, x, y, width, height, format, type, pixels);
}

void glFinish() {
    callAside<glFinish>(__func__);
}

/// Without a desktop nothing else would make the driver finish the picture.
void SDL_GL_SwapWindow(SDL_Window* window) {
    glFinish();
    callAside<SDL_GL_SwapWindow>(__func__, window);
}
}

} // namespace ruvid::bench
