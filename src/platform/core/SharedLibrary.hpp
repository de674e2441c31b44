#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvid::platform {

/// Says why a library cannot be opened, or which function it lacks.
struct LibraryError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A library that is opened while the program runs, and stays open. What it needs in turn stays out of the
/// program's own list: every library there lengthens each look-up of a symbol, at the start and in every
/// library opened later, such as the GL driver.
class SharedLibrary {
public:
    /// Opens `lib{name}.so.{majorVersion}`, or throws `LibraryError`.
    SharedLibrary(std::string_view name, int majorVersion);

    [[nodiscard]] const std::string& fileName() const { return m_fileName; }

    /// Throws `LibraryError` when the library lacks it.
    [[nodiscard]] void* find(const char* symbol) const;

private:
    std::string m_fileName;
    void* m_handle;
};

/// The table of functions `Library`, opened at its first use and kept. While the library cannot be opened,
/// each use throws an `Error` with the reason, for a caller to whom a missing library is one more way for its
/// work to fail.
template <typename Library, typename Error>
const Library& openedOrThrow() {
    static const Library functions = [] {
        try {
            return Library();
        } catch (const LibraryError& missing) {
            throw Error(missing.what());
        }
    }();
    return functions;
}

} // namespace ruvid::platform

/// Declares a member that calls the function `name` of `library`, with the type of its declaration. A header
/// may rename a function by a macro, as libmpg123's does to a version with other types: the symbol looked up
/// is then the renamed one too, that of the declaration.
#define RUVID_IMPORT(library, name)                                                                          \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>((library).find(RUVID_SYMBOL_NAME(name)))
#define RUVID_SYMBOL_NAME(name) #name
