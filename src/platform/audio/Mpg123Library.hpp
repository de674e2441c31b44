#pragma once

#include "platform/core/SharedLibrary.hpp"

#include <mpg123.h>

namespace ruvid::platform {

/// libmpg123's functions. SDL_mixer needs the library in any case, so opening it beside the mixer costs the
/// start nothing.
class Mpg123Library {
    SharedLibrary m_library{"mpg123", 0};

public:
    RUVID_IMPORT(m_library, mpg123_delete);
    RUVID_IMPORT(m_library, mpg123_format);
    RUVID_IMPORT(m_library, mpg123_format_none);
    RUVID_IMPORT(m_library, mpg123_getformat);
    RUVID_IMPORT(m_library, mpg123_init);
    RUVID_IMPORT(m_library, mpg123_length);
    RUVID_IMPORT(m_library, mpg123_new);
    RUVID_IMPORT(m_library, mpg123_open_handle);
    RUVID_IMPORT(m_library, mpg123_param);
    RUVID_IMPORT(m_library, mpg123_read);
    RUVID_IMPORT(m_library, mpg123_replace_reader_handle);
    RUVID_IMPORT(m_library, mpg123_scan);
    RUVID_IMPORT(m_library, mpg123_seek);

    Mpg123Library() { mpg123_init(); }

    /// For a `Handle`.
    static void deleteHandle(mpg123_handle* handle);
};

/// Throws `LibraryError` when the library is not installed.
const Mpg123Library& mpg123();

} // namespace ruvid::platform
