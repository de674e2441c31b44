#pragma once

#include "framework/events/Event.hpp"

#include <string>

/// Files for a developer, which are written only when their switches in `GameConfig` are on.
/// A write that fails throws `platform::FileError`.
namespace ruvid::shell::DiagnosticFiles {

/// With the name of a font, and the character that it lacks.
inline constexpr Event<const std::string&, const std::string&> MISSING_CHAR{"MissingChar"};

/// Writes the kept log lines and the sent chat lines into the user's home directory.
void saveLogs();

/// Adds to the list of missing characters in the application directory.
void noteMissingChar(const std::string& fontName, const std::string& character);

} // namespace ruvid::shell::DiagnosticFiles
