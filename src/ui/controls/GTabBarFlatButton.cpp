#include "ui/controls/GTabBarFlatButton.hpp"

#include "config/GameConfig.hpp"
#include "engine/text/Utf8.hpp"
#include "ui/style/StyleManager.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

namespace {

constexpr Color selectedColor = 0xFFFFFF;
constexpr Color normalColor = 0xC39750;

} // namespace

GTabBarFlatButton::GTabBarFlatButton() {
    StyleWather::styleButton(*this, &StyleManager::resource(), "flatTab");
    setScaleMode(false);
    setLabelOffset({0, -4});
}

double GTabBarFlatButton::getTextSize(double normalSize) const {
    if (config::GameConfig::instance().language != "zh_CN")
        return normalSize;
    const std::size_t length = engine::decodeUtf8(label()).size();
    return normalSize + (length < 3 ? 6 : length < 4 ? 3 : 0);
}

void GTabBarFlatButton::layout() {
    TextFormat format = StyleManager::getButtonTextformat();
    format.size = getTextSize(format.size);
    format.color = isSelected() ? selectedColor : normalColor;
    setLabelFormat(format);
    GButton::layout();
}

} // namespace ruvid::ui
