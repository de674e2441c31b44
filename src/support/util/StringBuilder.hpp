#pragma once

#include <optional>
#include <span>
#include <string>

namespace ruvid::support {

/// A text under construction, addressed by character. An index that is out of range either throws
/// `std::out_of_range`, which leaves the text as it was, or is clamped where a function says so.
class StringBuilder {
public:
    /// Stands for the start or the end of a text, and for the length of a list.
    static constexpr int whole = -1;

    /// Appends the characters of `value` from `start` up to `end`. An absent value reads "null".
    StringBuilder& append(std::optional<std::string_view> value, int start = whole, int end = whole);

    [[nodiscard]] int length() const;
    [[nodiscard]] int count() const { return length(); }

    /// Cuts the text, or pads it with spaces.
    void setLength(int length);

    /// Clamps `end`.
    void deleteVal(int start, int end);

    /// Clamps `index`.
    void setCharAt(int index, std::string_view replacement);

    /// Clamps `index`.
    void insertVal(int index, std::string_view text);

    /// Inserts `count` of the `texts`, from `offset` on; fewer when the list ends first.
    void insert(int index, std::span<const std::string> texts, int offset = 0, int count = whole);

    /// Empty outside the text.
    [[nodiscard]] std::string charAt(int index) const;

    [[nodiscard]] const std::string& toString() const { return m_text; }

private:
    std::string m_text;
};

} // namespace ruvid::support
