/*
 * Presents one gift pack and sells it. onData looks up the pack and its payment product from the
 * goods that the window was opened with, fills the banner and the list, and enables the button
 * only if nothing is missing. A press orders through Checkout, whose member instance here also
 * takes the server's answer; the event for a paid pack then hides the window.
 */
#include "windows/store/ShopGiftWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/number/NumberText.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/parts/WideButton.hpp"
#include "windows/shop/PackBanner.hpp"
#include "windows/shop/ShopTables.hpp"

namespace ruvid::windows {

using protocol::PsCfgPropPack;

namespace {

constexpr double contentsTop = 427;
constexpr double contentsHeight = 750;
constexpr double rowGap = 10;

constexpr Size buttonSize{460, 124};
constexpr double buttonTop = 1216;

} // namespace

void ShopGiftWindow::initialize() {
    ShopDialog::initialize();
    addContents();
    addBuyButton();
    NResponder::add(ApplicationCMD::PAYMENT_PACK_OK, {this, &ShopGiftWindow::hide});
}

void ShopGiftWindow::addContents() {
    m_banner = &addAt<PackBanner>(freeArea.origin());
    m_giftItems = &addAt<GList<GiftListItem>>({freeArea.x, contentsTop}, Size(freeArea.width, contentsHeight),
                                              ListOptions{.gap = rowGap});
}

void ShopGiftWindow::addBuyButton() {
    const Point corner{freeArea.center().x - buttonSize.width / 2, buttonTop};
    m_buyButton = &addWideButton(*this, WideButton::Face::Green, {corner, buttonSize}, {},
                                 {this, &ShopGiftWindow::onBuy});
}

// Either row may be null. Each part is set in that case too, to an empty text or list, so nothing
// from a pack shown earlier remains.
void ShopGiftWindow::onData() {
    const PsCfgPropPack* pack = ShopTables::pack(vars().cfgData.goodsPropId());
    const protocol::PsCfgPaymentProduct* product = ShopTables::product(vars().cfgData.pricePropId());

    setTitle(pack ? pack->name() : "");
    showBanner(pack);
    const bool isComplete = showContents(pack);
    m_buyButton->setLabel(product ? "$" + numberToString(product->priceUSD()) : "");
    // An incomplete pack can be looked at but not bought: one unknown item or a missing product is
    // enough to disable the button.
    m_buyButton->setEnabled(isComplete && product);
}

void ShopGiftWindow::showBanner(const PsCfgPropPack* pack) {
    // The pictures of the store's gifts fill their banners, while those of the shop's leave room for a name.
    const bool hasRoom = vars().cfgData.category2() != protocol::PePropCategory2::PC2_GIFT_PACK_PERPETUAL;
    m_banner->showPicture(pack);
    // The caption is set even when it is empty, which clears the name of an earlier pack.
    m_banner->showCaption(pack && hasRoom ? pack->name() : "");
}

// Lists the items that the tables know. Of four slots with one unknown item, three rows are shown,
// unknown is 1 and the result is false. Without a pack the list is emptied and the result is false
// as well.
bool ShopGiftWindow::showContents(const PsCfgPropPack* pack) {
    std::vector<model::ShopPropData> contents;
    if (pack)
        for (const auto [itemId, number] : pack->slots())
            contents.push_back({ShopTables::item(itemId), number});

    // Has to happen before the list gets the data, because GiftListItem dereferences cfgData.
    const auto unknown = std::erase_if(contents, [](const auto& content) { return !content.cfgData; });
    m_giftItems->setDataProvider(std::move(contents));
    return pack && unknown == 0;
}

// Orders by the same id with which onData looked up the product, so the price on the button
// belongs to what is ordered.
void ShopGiftWindow::onBuy() const {
    Checkout::order(vars().cfgData.pricePropId());
}

// Without a lastwindId there is no window to return to, and nothing further is opened.
void ShopGiftWindow::onClose() {
    ShopDialog::onClose();
    if (vars().lastwindId)
        WindowManager::setCurrentWindow(vars().lastwindId);
}

} // namespace ruvid::windows
