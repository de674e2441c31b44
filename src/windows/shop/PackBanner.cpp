/*
 * Puts a caption of one or two lines over a banner picture; the owner sets picture and caption
 * separately.
 */
#include "windows/shop/PackBanner.hpp"

#include "config/ColorUtil.hpp"
#include "protocol/tables/ShopRows.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "windows/shop/ShopDialog.hpp"

namespace ruvid::windows {

namespace {

constexpr double captionLeft = 30;
constexpr double captionWidth = 410;
constexpr double lineGap = 12;

} // namespace

PackBanner::PackBanner() {
    m_picture = &add<GIcon>(ImageSource(), ShopDialog::bannerSize);
    m_name = &addLabel(
        *this, STYLE_BLACK_GROW_55, {}, {captionLeft, 0},
        {.maxWidth = captionWidth, .align = HAlign::Center, .color = ColorUtil::LABEL_YELLOW, .size = 66});
    m_line = &addCenteredLabel(*this, STYLE_BLACK_GROW_35, {}, {captionLeft, 0}, captionWidth);
}

void PackBanner::showPicture(const protocol::PsCfgPropPack* pack) {
    m_picture->setSource(
        ResourcePath::getShopPacketBannerPath(pack ? pack->pictureRes1() : ShopDialog::commonBanner));
}

void PackBanner::showCaption(std::string_view name, std::string_view line) {
    m_name->setText(name);
    m_line->setText(line);

    const double lineHeight = line.empty() ? 0 : lineGap + m_line->height();
    const double top = (ShopDialog::bannerSize.height - m_name->height() - lineHeight) / 2;
    m_name->setY(top);
    m_line->setY(top + m_name->height() + lineGap);
}

} // namespace ruvid::windows
