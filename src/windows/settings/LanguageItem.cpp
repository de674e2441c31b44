/*
 * Draws one language row: the constructor sets the skins and a centred, empty label, and `onData`
 * puts the language's name into it.
 */
#include "windows/settings/LanguageItem.hpp"

#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::windows {

namespace {

constexpr Size rowSize{890, 110};

} // namespace

LanguageItem::LanguageItem() {
    applySkins(*this, "sj_sxbj", rowSize, rowGrid);
    m_name = &addText(*this, {}, Rect(rowSize), {.size = 44, .align = HAlign::Center});
}

void LanguageItem::onData(const Data& language) {
    m_name->setText(language.name);
}

} // namespace ruvid::windows
