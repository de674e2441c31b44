#pragma once

#include <string>

/// What the server list demands of a new account's name.
namespace ruvid::shell::NameRule {

/// Whether "userNameRegex" matches somewhere in the name, counting in characters. Without a usable rule, no
/// name passes.
[[nodiscard]] bool accepts(std::string_view name);

/// What to tell a player whose name does not pass.
[[nodiscard]] std::string explanation();

} // namespace ruvid::shell::NameRule
