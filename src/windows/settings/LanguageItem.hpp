#pragma once

#include "config/GameConfig.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::windows {

/// A language in the list, under its own name for itself.
class LanguageItem : public GListItemRenderer<config::LanguageVO> {
public:
    LanguageItem();

private:
    void onData(const Data& language) override;

    ui::GLabel* m_name;
};

} // namespace ruvid::windows
