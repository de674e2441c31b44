#pragma once

#include <string>
#include <string_view>

namespace ruvid::bench {

/// A measured figure and the most that it may be.
struct Figure {
    double value;
    double budget;
    std::string_view unit;
    int decimals = 0;
};

/// The heading of the table of docs/performance.md.
void printHeading();

/// Prints a row of that table, and fails the benchmark if the figure is over its budget.
void report(std::string_view measure, const Figure& figure, std::string_view remark = {});

} // namespace ruvid::bench
