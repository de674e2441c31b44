#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvid::framework {
class BigDecimal;
}

namespace ruvid::protocol {

/// What a message is called in the mapping file and in the log.
struct TypeName {
    std::string_view package;
    std::string_view name;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct FieldName {
    consteval FieldName(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i)
            text[i] = literal[i];
    }

    char text[Size]{};
};

/// A secret's value appears in no text form.
enum class Secrecy { Open, Secret };

/// What the codec must know of a field besides its type.
struct FieldInfo {
    int tag;
    std::string_view name;
    Secrecy secrecy;
};

/// A value that knows whether it was ever set. Unset, it reads as 0, not-a-number, "" or an empty record.
template <typename T>
class Slot {
public:
    Slot() = default;
    Slot(T value) : m_value(std::move(value)), m_present(true) {}

    [[nodiscard]] const T& operator()() const { return m_value; }
    [[nodiscard]] bool has() const { return m_present; }

    /// The value, to be changed in place. The field is set from now on.
    T& edit() {
        m_present = true;
        return m_value;
    }

private:
    static T unset() {
        if constexpr (std::floating_point<T>)
            return std::numeric_limits<T>::quiet_NaN();
        else
            return T{};
    }

    T m_value = unset();
    bool m_present = false;
};

/// One optional field of a message. A message is a plain struct of its `typeName` and its fields, in the
/// order in which they are written; reading, writing and the text form all come from that list.
///
///     CsDailyBonusCollect request{.dayNumber = 3};
///     request.dayNumber = request.dayNumber() + 1;
///     if (request.dayNumber.has()) ...
///
/// `T` is a 32- or 64-bit integer, a 32-bit enumeration, `double`, `std::string` or another message.
template <int Tag, FieldName Name, typename T, Secrecy Shown = Secrecy::Open>
struct Field : Slot<T> {
    static constexpr FieldInfo info{Tag, Name.text, Shown};

    Field() = default;

    template <std::convertible_to<T> Value = T>
    Field(Value&& value) : Slot<T>(std::forward<Value>(value)) {}
};

/// A field that may occur any number of times: a vector, written in its order.
template <int Tag, FieldName Name, typename T, Secrecy Shown = Secrecy::Open>
struct Repeated : std::vector<T> {
    static constexpr FieldInfo info{Tag, Name.text, Shown};

    using std::vector<T>::vector;
    Repeated(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

/// The amount that a text field holds; zero when it is unset. Throws when the text is no decimal number.
[[nodiscard]] framework::BigDecimal toDecimal(const Slot<std::string>& field);

} // namespace ruvid::protocol
