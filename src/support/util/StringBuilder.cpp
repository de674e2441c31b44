/*
 * Edits a UTF-8 text by character positions while the storage stays a plain byte string. Each edit
 * goes through offsetOf, which walks the text from its start to turn a character index into a byte
 * offset, so the cost grows with the length of the text. The range checks come before any change
 * to the text.
 */
#include "support/util/StringBuilder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace ruvid::support {

namespace {

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (byte & 0xC0) != 0x80;
}

int lengthOf(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

/// The byte at which character `index` starts, clamped to the text.
std::size_t offsetOf(std::string_view text, int index) {
    // The index falls only at bytes that begin a character. In "aéb", where "é" takes two bytes,
    // index 2 gives offset 3. A negative index gives the first character, one past the end gives
    // the text size.
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (startsCharacter(text[offset]) && index-- <= 0)
            return offset;
    return text.size();
}

std::string_view slice(std::string_view text, int start, int end) {
    // Both offsets are measured in the full text. `start` must not lie behind `end`, or the second
    // substr throws; the callers check this first.
    return text.substr(0, offsetOf(text, end)).substr(offsetOf(text, start));
}

} // namespace

StringBuilder& StringBuilder::append(std::optional<std::string_view> value, int start, int end) {
    const std::string_view text = value.value_or("null");
    const int length = lengthOf(text);
    start = start == whole ? 0 : start;
    end = end == whole ? length : end;
    if (start < 0 || start > end || end > length)
        throw std::out_of_range(
            fmt::format("IndexOutOfBoundsException start {}, end {}, s.length() {}", start, end, length));
    m_text += slice(text, start, end);
    return *this;
}

int StringBuilder::length() const {
    return lengthOf(m_text);
}

void StringBuilder::setLength(int length) {
    if (length < 0)
        throw std::out_of_range(fmt::format("StringIndexOutOfBoundsException: {}", length));
    // The cut comes first, after which the length is at most the wanted one and the padding count
    // cannot be negative. "abc" set to 5 is not cut and gains two spaces.
    m_text.resize(offsetOf(m_text, length));
    m_text.append(length - lengthOf(m_text), ' ');
}

void StringBuilder::deleteVal(int start, int end) {
    if (start < 0)
        throw std::out_of_range(fmt::format("StringIndexOutOfBoundsException{}", start));
    if (start > std::min(end, length()))
        throw std::out_of_range("StringIndexOutOfBoundsException");
    m_text.erase(offsetOf(m_text, start), slice(m_text, start, end).size());
}

void StringBuilder::setCharAt(int index, std::string_view replacement) {
    // Outside the text charAt is empty, so no character is taken out and the replacement goes in
    // at the nearer end.
    m_text.replace(offsetOf(m_text, index), charAt(index).size(), replacement);
}

void StringBuilder::insertVal(int index, std::string_view text) {
    m_text.insert(offsetOf(m_text, index), text);
}

void StringBuilder::insert(int index, std::span<const std::string> texts, int offset, int count) {
    if (index < 0 || index > length())
        throw std::out_of_range(fmt::format("StringIndexOutOfBoundsException:{}", index));
    const int size = static_cast<int>(texts.size());
    // The offset is clamped first so that size - offset, the upper bound of the next clamp, is
    // never below zero. With 5 texts, offset 3 and count 4, two are inserted.
    offset = std::clamp(offset, 0, size);
    count = std::clamp(count == whole ? size : count, 0, size - offset);
    insertVal(index, fmt::to_string(fmt::join(texts.subspan(offset, count), "")));
}

std::string StringBuilder::charAt(int index) const {
    return index < 0 || index >= length() ? std::string() : std::string(slice(m_text, index, index + 1));
}

} // namespace ruvid::support
