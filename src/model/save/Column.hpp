#pragma once

#include "framework/number/BigDecimal.hpp"
#include "platform/storage/Statement.hpp"
#include "protocol/tables/Kinds.hpp"

#include <vector>

namespace ruvid::model {

/// Where the value of one column lies in one record.
using FieldAddress = std::variant<int*, std::int64_t*, bool*, WorkerType*, std::string*, BigDecimal*,
                                  std::vector<int>*, std::vector<BigDecimal>*>;

/// A column of the save, tied to a field of a record. Amounts are stored as their text, and lists as the
/// texts of their elements between commas.
struct Column {
    [[nodiscard]] std::string_view sqlType() const;
    [[nodiscard]] platform::SqlValue value() const;

    /// Takes the field from a row. Throws when what is stored there cannot be read as such a field.
    void read(const platform::Statement& row) const;

    std::string_view name;
    FieldAddress field;
};

using Columns = std::vector<Column>;

} // namespace ruvid::model
