/*
 * Draws one row of a pack's contents, with fixed parts made once and filled anew by onData.
 */
#include "windows/store/GiftListItem.hpp"

#include "ui/resources/ResourcePath.hpp"
#include "widgets/parts/DialogParts.hpp"

namespace ruvid::windows {

namespace {

constexpr Size rowSize{932, 98};
constexpr Rect iconArea{15, -1, 96, 96};
constexpr Rect nameArea{144, 0, 560, 94};
constexpr Rect countArea{704, 0, 192, 94};

} // namespace

GiftListItem::GiftListItem() {
    setSize(rowSize);
    addImage(*this, "shop_contents_row_bg");
    m_icon = &addAt<GIcon>(iconArea.origin(), ImageSource(), iconArea.size());
    m_name = &addText(*this, {}, nameArea, {.size = 38});
    m_count = &addText(*this, {}, countArea,
                       {.size = 42, .align = HAlign::Right, .color = ColorUtil::LABEL_YELLOW});
}

// Dereferences cfgData without a test, so the list must hold no entry whose item is unknown;
// ShopGiftWindow::showContents removes those beforehand. A num of 5 reads "x5".
void GiftListItem::onData(const Data& content) {
    m_icon->setSource(ResourcePath::getItemPath(content.cfgData->iconRes()));
    m_name->setText(content.cfgData->name());
    m_count->setText("x" + std::to_string(content.num));
}

} // namespace ruvid::windows
