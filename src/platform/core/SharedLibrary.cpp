/*
 * Opens a versioned library with dlopen and turns a failure there or in a symbol look-up into a
 * LibraryError.
 */
#include "platform/core/SharedLibrary.hpp"

#include <dlfcn.h>
#include <fmt/format.h>

namespace ruvid::platform {

// The file name is declared before the handle, so it is already built when dlopen reads it.
SharedLibrary::SharedLibrary(std::string_view name, int majorVersion)
    : m_fileName(fmt::format("lib{}.so.{}", name, majorVersion)),
      m_handle(dlopen(m_fileName.c_str(), RTLD_LAZY)) {
    if (!m_handle)
        throw LibraryError(dlerror());
}

void* SharedLibrary::find(const char* symbol) const {
    if (void* address = dlsym(m_handle, symbol))
        return address;
    throw LibraryError(fmt::format("{} lacks {}", m_fileName, symbol));
}

} // namespace ruvid::platform
