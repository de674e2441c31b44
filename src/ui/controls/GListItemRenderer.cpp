#include "ui/controls/GListItemRenderer.hpp"

#include "engine/controls/lists/List.hpp"
#include "ui/controls/UIModelLocator.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

void GListRow::setX(double x) {
    ListRow::setX(x);
    if (!list() || list()->name().empty())
        return;
    setName(fmt::format("{}_{}", list()->name(), index()));
    UIModelLocator::instance().addUI(name(), *this);
}

void GListRow::onReleased() {
    if (UIModelLocator::instance().getUI(name()) == this)
        UIModelLocator::instance().removeUI(name());
}

} // namespace ruvid::ui
