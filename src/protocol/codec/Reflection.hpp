#pragma once

#include "protocol/codec/Field.hpp"

namespace ruvid::protocol {

/// A message, a record nested in one, or a row of the game tables.
template <typename T>
concept Record = std::is_aggregate_v<T> && requires {
    T::typeName;
};

namespace detail {

template <typename T>
concept AnyField = requires {
    T::info;
};

struct FieldProbe {
    template <AnyField T>
    operator T() const;
};

/// A struct has as many fields as it takes initialisers.
template <typename T, typename... Probes>
consteval int fieldCount() {
    if constexpr (requires { T{Probes{}..., FieldProbe{}}; })
        return fieldCount<T, Probes..., FieldProbe>();
    else
        return sizeof...(Probes);
}

} // namespace detail

/// Calls `visit` with each field of `record`, in the order of declaration.
template <typename T, typename Visitor>
requires Record<std::remove_const_t<T>>
void forEachField([[maybe_unused]] T& record, Visitor visit) {
    constexpr int count = detail::fieldCount<std::remove_const_t<T>>();
    static_assert(count <= 20, "Add a line below for a message with more fields");
    [[maybe_unused]] const auto visitAll = [&](auto&... fields) { (visit(fields), ...); };

    // The language can name the members of a struct only when it is told how many there are.
#define RUVID_VISIT_FIELDS(number, ...)                                                                      \
    if constexpr (count == (number)) {                                                                       \
        auto& [__VA_ARGS__] = record;                                                                        \
        visitAll(__VA_ARGS__);                                                                               \
    }
    RUVID_VISIT_FIELDS(1, a)
    RUVID_VISIT_FIELDS(2, a, b)
    RUVID_VISIT_FIELDS(3, a, b, c)
    RUVID_VISIT_FIELDS(4, a, b, c, d)
    RUVID_VISIT_FIELDS(5, a, b, c, d, e)
    RUVID_VISIT_FIELDS(6, a, b, c, d, e, f)
    RUVID_VISIT_FIELDS(7, a, b, c, d, e, f, g)
    RUVID_VISIT_FIELDS(8, a, b, c, d, e, f, g, h)
    RUVID_VISIT_FIELDS(9, a, b, c, d, e, f, g, h, i)
    RUVID_VISIT_FIELDS(10, a, b, c, d, e, f, g, h, i, j)
    RUVID_VISIT_FIELDS(11, a, b, c, d, e, f, g, h, i, j, k)
    RUVID_VISIT_FIELDS(12, a, b, c, d, e, f, g, h, i, j, k, l)
    RUVID_VISIT_FIELDS(13, a, b, c, d, e, f, g, h, i, j, k, l, m)
    RUVID_VISIT_FIELDS(14, a, b, c, d, e, f, g, h, i, j, k, l, m, n)
    RUVID_VISIT_FIELDS(15, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o)
    RUVID_VISIT_FIELDS(16, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)
    RUVID_VISIT_FIELDS(17, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q)
    RUVID_VISIT_FIELDS(18, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r)
    RUVID_VISIT_FIELDS(19, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s)
    RUVID_VISIT_FIELDS(20, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t)
#undef RUVID_VISIT_FIELDS
}

} // namespace ruvid::protocol
