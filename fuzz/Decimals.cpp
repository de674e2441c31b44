// An amount in text, as the save and the wallet's store hold it. Both ways of reading agree, and what reads
// as a decimal is written in the stored form, which reads back with the same digits and scale. The wallet
// also reads an amount again through the text of its nearest double.

#include "TimeBudget.hpp"
#include "framework/number/BigDecimal.hpp"
#include "framework/number/NumberText.hpp"
#include "platform/core/Bytes.hpp"

#include <cmath>
#include <cstdlib>

namespace {

/// The corpus's amounts take at most 0.43 ms in the fuzz build and 0.25 ms in the tests'.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    using ruvid::framework::BigDecimal;
    const std::string_view text = ruvid::asText({data, size});

    std::optional<BigDecimal> constructed;
    try {
        constructed = BigDecimal(text);
    } catch (const ruvid::framework::NumberFormatError&) {
    }
    const std::optional<BigDecimal> parsed = BigDecimal::tryParse(text);
    if (parsed.has_value() != constructed.has_value() || (parsed && !parsed->equals(*constructed)))
        std::abort();
    if (!parsed)
        return 0;

    if (!BigDecimal(parsed->toString()).equals(*parsed))
        std::abort();
    (void)parsed->toString(true);
    if (const double number = parsed->toNumber(); std::isfinite(number))
        (void)BigDecimal(ruvid::numberToString(number));
    return 0;
}
