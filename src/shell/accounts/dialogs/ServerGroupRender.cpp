/*
 * Builds a row with the group skin and a centred name, and places the name anew for each group it
 * is given.
 */
#include "shell/accounts/dialogs/ServerGroupRender.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::shell {

namespace {

/// The button's face lies above its rim.
constexpr double faceHeight = 72;

} // namespace

ServerGroupRender::ServerGroupRender() {
    applySkins(*this, "server_selector_group", rowSize);
    m_nameLabel =
        &addLabel(*this, STYLE_BLACK_30, {}, {},
                  {.maxWidth = rowSize.width, .align = HAlign::Center, .color = 0xFFFFFF, .bold = true});
}

void ServerGroupRender::onData(const Data& group) {
    m_nameLabel->setText(group.groupName);
    // Centred on the face, not on the full 80 of the row: a name 30 high lies at 21 instead of 25.
    m_nameLabel->setY((faceHeight - m_nameLabel->height()) / 2);
}

} // namespace ruvid::shell
