/*
 * Lays out the store as one column, with gift banners above the packs of super cash. A tap on a
 * gift opens its own window, while a pack is ordered by its ShopListItem through Checkout.
 * m_checkout is not called here, yet it has to be a member: it listens for the server's answer and
 * passes the order on while this window is open. Payment events then close the window or refresh
 * the banners.
 */
#include "windows/store/AndroidIABWindow.hpp"

#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "sdk/billing/AndroidIABManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/shop/ShopColumn.hpp"
#include "windows/shop/ShopTables.hpp"
#include "windows/store/ShopListItem.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect namePlate{276, 287, 380, 80};
constexpr Rect namePlateGrid{48, 0, 384, 96};

// ShopListItem orders by chargeID and shows the other two texts, so the second entry reads "$5" on
// its button. Prices and amounts are literals here, not read from the product table, so a change
// to a product has to be repeated in this list.
std::vector<config::ChargeInfoData> superCashPacks() {
    return {
        {.chargeID = 8101, .platformMoney = "1", .gold = "260"},
        {.chargeID = 8102, .platformMoney = "5", .gold = "1300"},
        {.chargeID = 8103, .platformMoney = "9", .gold = "2500"},
        {.chargeID = 8104, .platformMoney = "20", .gold = "5200"},
        {.chargeID = 8105, .platformMoney = "49", .gold = "12500"},
        {.chargeID = 8106, .platformMoney = "100", .gold = "25500"},
    };
}

// lastwindId names this store, so that ShopGiftWindow::onClose brings the player back to it.
void openGift(const protocol::PsCfgShopGoods& goods) {
    WindowManager::showWindow(
        WindowType::WINDOW_GIFT,
        model::ShopGoodsData{.cfgData = goods, .num = 1, .lastwindId = WindowType::WINDOW_ANDROID_IAB});
}

} // namespace

AndroidIABWindow::AndroidIABWindow() : ShopDialog(LocaleManager::getString("shop.titleLable.@text")) {}

// The column comes first because the banners and packs are added to it. Listening comes last,
// since showBanners uses all three banners.
void AndroidIABWindow::initialize() {
    ShopDialog::initialize();
    m_column = &addAt<ShopColumn>(freeArea.origin(), freeArea.size());
    addBanners();
    addPacks();
    listen();
}

void AndroidIABWindow::addBanners() {
    m_firstGift = &addGiftBanner("sc_hd_1", ShopModelLocator::CHARGE_GIFT_1);
    m_secondGift = &addGiftBanner("sc_hd_dt6", ShopModelLocator::CHARGE_GIFT_2);
    m_commonBanner =
        &m_column->content().add<GIcon>(ResourcePath::getShopPacketBannerPath(commonBanner), bannerSize);
}

// Returns a banner in every case, so the caller's pointers are never null. If the goods row or its
// pack is missing, the banner is a bare picture: no name, and no reaction to a tap.
DisplayObject& AndroidIABWindow::addGiftBanner(std::string_view picture, int goodsId) {
    auto& banner = m_column->content().add<Sprite>();
    banner.setName(std::string(picture));
    addImage(banner, picture);

    const protocol::PsCfgShopGoods* goods = ShopTables::goods(goodsId);
    // The pack is looked up only if the goods row was found, as its id comes from that row.
    if (const protocol::PsCfgPropPack* pack = goods ? ShopTables::pack(goods->goodsPropId()) : nullptr) {
        addPanel(banner, "cs_tc_xx_bj", namePlate, namePlateGrid);
        addText(banner, pack->name(), namePlate,
                {.size = 40, .align = HAlign::Center, .color = ColorUtil::LABEL_YELLOW});
        // The handler keeps the pointer to the goods row, not a copy, so the row has to live as
        // long as the banner.
        banner.tapped.connect({this, [goods] { openGift(*goods); }});
    }
    return banner;
}

void AndroidIABWindow::addPacks() {
    m_column->addHeading();
    auto& grid = m_column->addGrid<ShopListItem>();
    grid.setDataProvider(superCashPacks());
    grid.fitHeight();
}

// The first event reports super cash that was paid for and closes the store; the second keeps it
// open and only brings the banners up to date.
void AndroidIABWindow::listen() {
    NResponder::add(ApplicationCMD::PAYMENT_MONEY_OK, {this, &AndroidIABWindow::hide});
    NResponder::add(ApplicationCMD::SHOP_GIFT_REFRESH, {this, &AndroidIABWindow::showBanners});
}

// The billing service is started at each opening, ahead of any purchase that Checkout hands to the
// same manager. The banners are refreshed too, as a gift may have been received while the window
// was closed.
void AndroidIABWindow::onOpen() {
    ShopDialog::onOpen();
    Log::fatal(this, "PlatformRechargePanel::startBillingService -> ",
               SDKType::chargeListType(net::ServiceModelLocator::instance().rechargeType));
    sdk::AndroidIABManager::instance().startBillingService();
    showBanners();
}

// Each gift is shown until it is received, and the common banner takes over once both are. With
// only the first received, just the second gift's banner remains. The column is restacked
// afterwards because the visible set has changed.
void AndroidIABWindow::showBanners() {
    const model::GiftVO gifts = ShopModelLocator::gifts();
    m_firstGift->setVisible(!gifts.chargeGift1Received);
    m_secondGift->setVisible(!gifts.chargeGift2Received);
    m_commonBanner->setVisible(gifts.chargeGift1Received && gifts.chargeGift2Received);
    m_column->restack();
}

} // namespace ruvid::windows
