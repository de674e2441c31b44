#pragma once

#include "framework/log/Log.hpp"

namespace ruvid::shell {

/// Whether a reply holds the record or field that its handler needs. One that does not is logged, to be
/// dropped.
template <typename Reply, typename RecordField>
[[nodiscard]] bool carries(const Reply&, const RecordField& field) {
    if (!field.has())
        Log::error(nullptr, Reply::typeName.name, " has no ", RecordField::info.name, " and is dropped.");
    return field.has();
}

} // namespace ruvid::shell
