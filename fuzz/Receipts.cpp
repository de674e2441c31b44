// A purchase's receipt, as the device's store hands it over. A purchase without an order number goes by the
// digest of the receipt's token, so the receipt is read for it: the same receipt always gives the same name,
// and a name that is found is a whole digest.

#include "sdk/billing/PurchaseName.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::platform::Purchase purchase{.itemId = "com.plovix.ruvid.260",
                                             .orderId = "",
                                             .json = std::string(reinterpret_cast<const char*>(data), size)};
    const auto name = ruvid::sdk::PurchaseName::of(purchase);
    if (name != ruvid::sdk::PurchaseName::of(purchase) || !name.orderId.empty())
        std::abort();
    if (!name.empty() && name.tokenDigest.size() != 64)
        std::abort();
    return 0;
}
