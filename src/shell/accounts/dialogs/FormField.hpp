#pragma once

#include "engine/controls/TextInput.hpp"
#include "engine/display/Image.hpp"

namespace ruvid::shell {

/// One line of an account dialog: a caption, an input that must be filled in, and a mark for the verdict on
/// it.
class FormField : public Sprite {
public:
    enum class Kind { Plain, Password };

    /// From the top of one field to that of the next.
    static constexpr double pitch = 92;

    /// The pictures of the two verdicts.
    static constexpr std::string_view NameOk = "name_available";
    static constexpr std::string_view NameError = "name_error";

    /// The input gets `name`.
    FormField(std::string name, std::string_view captionKey, Kind kind);

    [[nodiscard]] TextInput& input() const { return m_input; }
    [[nodiscard]] std::string text() const { return m_input.text(); }
    [[nodiscard]] std::string trimmedText() const;

    /// Shows the mark, which is hidden until then.
    void setVerdict(bool accepted);

private:
    TextInput& m_input;
    Image& m_verdict;
};

} // namespace ruvid::shell
