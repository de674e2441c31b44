/*
 * Stacks the subtitle over its tiles on a common background; the owner fills the tiles and listens
 * for the choice through tiles().
 */
#include "shell/accounts/dialogs/ServerRecently.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::shell {

namespace {

constexpr double subtitleHeight = 44;
// Room for two rows of tiles, each 84 high, with the gap of 8 between them.
constexpr double listHeight = 176;

} // namespace

ServerRecently::ServerRecently() {
    addImage(*this, "server_selector_bg_recently");
    addImage(*this, "server_selector_bg_subtitle");
    GLabel& subtitle =
        addLabel(*this, STYLE_BLACK_30_BF, LocaleManager::getString("login.latestServices.@text"), {},
                 {.maxWidth = ServerTiles::areaWidth, .align = HAlign::Center, .color = 0xFFFFFF});
    subtitle.setY((subtitleHeight - subtitle.height()) / 2);
    m_tiles = &addAt<ServerTiles>({0, subtitleHeight}, listHeight);
}

} // namespace ruvid::shell
