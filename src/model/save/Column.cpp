/*
 * Translates between a record's fields and the values of a row. `Column` visits the field's
 * address, and the type found there picks the overload: `stored` on the way out, `parse` on the
 * way in. The two must stay a pair for each type, or a save could not be read back.
 */
#include "model/save/Column.hpp"

#include "framework/text/StringUtil.hpp"

#include <charconv>

namespace ruvid::model {

namespace {

template <typename T>
concept StoredAsInteger = std::integral<T> || std::is_enum_v<T>;

template <StoredAsInteger T>
platform::SqlValue stored(T number) {
    return static_cast<std::int64_t>(number);
}

platform::SqlValue stored(const std::string& text) {
    return text;
}

platform::SqlValue stored(const BigDecimal& amount) {
    return amount.toString();
}

template <typename T>
platform::SqlValue stored(const std::vector<T>& list) {
    return StringUtil::join(list, ",");
}

// Numbers other than 64-bit ones pass through an `int`, so 3000000000 is refused for them.
template <StoredAsInteger T>
void parse(std::string_view text, T& field) {
    std::conditional_t<std::same_as<T, std::int64_t>, std::int64_t, int> number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12a" throws, while an empty text leaves the 0.
    if (!text.empty() && (error != std::errc() || end != text.end()))
        throw std::invalid_argument(fmt::format("Not a whole number: {}", text));
    field = static_cast<T>(number);
}

void parse(std::string_view text, std::string& field) {
    field = text;
}

void parse(std::string_view text, BigDecimal& field) {
    field = text.empty() ? BigDecimal() : BigDecimal(text);
}

// An empty piece counts as 0 among whole numbers, which keeps the later positions in place: "5,,7"
// gives 5, 0, 7. In other lists it is skipped.
template <typename T>
void parse(std::string_view text, std::vector<T>& list) {
    list.clear();
    for (const std::string_view piece : StringUtil::split(text, ','))
        if (!piece.empty() || StoredAsInteger<T>)
            parse(piece, list.emplace_back());
}

} // namespace

std::string_view Column::sqlType() const {
    return std::visit([]<typename T>(T*) { return StoredAsInteger<T> ? "INTEGER" : "TEXT"; }, field);
}

platform::SqlValue Column::value() const {
    return std::visit([](const auto* address) { return stored(*address); }, field);
}

void Column::read(const platform::Statement& row) const {
    const std::string text = row.text(name);
    try {
        std::visit([&](auto* address) { parse(text, *address); }, field);
    } catch (const std::exception& error) {
        // Adds the column's name, which the parsers do not know.
        throw std::runtime_error(fmt::format("{} cannot be read. {}", name, error.what()));
    }
}

} // namespace ruvid::model
