// A purchase's receipt, as the device's store hands it over. A purchase goes by the digest of the receipt's
// token and by its order number, so the receipt is read for every copy of a purchase that the store lists or
// reports: the same receipt always gives the same name, a digest that is found is a whole one, and a copy
// with or without an order number is of the same purchase when the receipt has a token.

#include "TimeBudget.hpp"
#include "sdk/billing/PurchaseName.hpp"

#include <cstdlib>

namespace {

using ruvid::sdk::PurchaseName;

// The four readings below take 0.12 to 0.27 ms in this build for honest receipts of 190 to 500 bytes, and
// at most 2.4 ms (4 KiB of nested arrays) for the longest input that the fuzzer makes from this corpus; the
// work grows with the receipt's length alone. What sets the budget is the sanitizers' own work on this
// thread, page faults and memory recycled, which adds up to 38 ms now and then to an input of 50 bytes.
constexpr std::chrono::milliseconds budget{100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget timeBudget(budget);
    const std::string receipt(reinterpret_cast<const char*>(data), size);
    const auto named = [&](std::string orderId) {
        return PurchaseName::of(
            {.itemId = "com.plovix.ruvid.260", .orderId = std::move(orderId), .json = receipt});
    };
    const PurchaseName unnumbered = named("");
    if (unnumbered != named("") || !unnumbered.orderId.empty() || named(" \t") != unnumbered)
        std::abort();
    if (!unnumbered.tokenDigest.empty() && unnumbered.tokenDigest.size() != 64)
        std::abort();
    const PurchaseName numbered = named("GPA.1");
    if (numbered.orderId != "GPA.1" || numbered.tokenDigest != unnumbered.tokenDigest)
        std::abort();
    if (unnumbered.isOfSamePurchase(numbered) != !unnumbered.empty())
        std::abort();
    return 0;
}
