/*
 * Lays out one form line from left to right: the caption, the input on its bar, the star of a
 * required field, and the place of the verdict. The verdict image starts without a texture, so
 * nothing is seen there until setVerdict() gives it one.
 */
#include "shell/accounts/dialogs/FormField.hpp"

#include "support/util/StringUtils.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::shell {

namespace {

constexpr double captionWidth = 200;
// The caption ends 16 short of the input, which reaches to 618, just before the star at 624.
constexpr Rect inputArea{216, 0, 402, 72};
constexpr Rect barGrid{20, 20, 320, 12};
constexpr double barPadding = 20;
constexpr Point requiredMark{624, 24};
constexpr Point verdictMark{656, 16};

TextFormat inputFormat() {
    return {.font = FontManager::FONT_NAME_BLACK30(), .size = 32, .color = 0xFFFFFF};
}

} // namespace

FormField::FormField(std::string name, std::string_view captionKey, Kind kind)
    : m_input(addAt<TextInput>({inputArea.x, inputArea.y}, inputArea.size(), inputFormat())),
      m_verdict(addAt<Image>(verdictMark)) {
    m_input.setName(std::move(name));
    m_input.setBackgroundSkin(StyleManager::createScale9Image("dl_userBarBg2", inputArea.size(), barGrid),
                              barPadding);
    m_input.setDisplayAsPassword(kind == Kind::Password);

    GLabel& caption = addLabel(*this, STYLE_BLACK_GROW_35, LocaleManager::getString(captionKey), {},
                               {.maxWidth = captionWidth, .align = HAlign::Right});
    // Needs the finished label, as its height depends on the text: one 40 high lies at 16.
    caption.setY((inputArea.height - caption.height()) / 2);
    addImage(*this, "dl-xinghao", requiredMark);
}

std::string FormField::trimmedText() const {
    return std::string(support::StringUtils::trim(text()));
}

void FormField::setVerdict(bool accepted) {
    m_verdict.setTexture(findTexture(accepted ? NameOk : NameError));
    // The image was made without a picture, so it has to take its size from the new one.
    m_verdict.readjustSize();
}

} // namespace ruvid::shell
