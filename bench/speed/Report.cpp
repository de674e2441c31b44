/*
 * Prints one table row for a figure and turns a figure over its budget into a test failure, so
 * report has to be called from a running test.
 */
#include "speed/Report.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ruvid::bench {

namespace {

void printRow(std::string_view measure, std::string_view result, std::string_view budget,
              std::string_view remark) {
    fmt::print("| {:<52} | {:>10} | {:>9} | {} |\n", measure, result, budget, remark);
    std::fflush(stdout);
}

} // namespace

void printHeading() {
    printRow("measure", "result", "budget", "remark");
    fmt::print("|---|--:|--:|---|\n");
}

void report(std::string_view measure, const Figure& figure, std::string_view remark) {
    const auto spelled = [&](double value) {
        // 0.1234 with 3 decimals and ms is spelled 0.123 ms; an empty unit leaves no trailing
        // blank.
        return fmt::format("{:.{}f}{}{}", value, figure.decimals, figure.unit.empty() ? "" : " ",
                           figure.unit);
    };
    const bool met = figure.value <= figure.budget;
    printRow(measure, spelled(figure.value), spelled(figure.budget),
             fmt::format("{}{}", met ? "" : "**missed** ", remark));
    // Not fatal, so the benchmark goes on to its later rows.
    if (!met)
        ADD_FAILURE() << "Over its budget: " << measure;
}

} // namespace ruvid::bench
