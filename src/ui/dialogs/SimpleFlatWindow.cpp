#include "ui/dialogs/SimpleFlatWindow.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/dialogs/WindowNames.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::ui {

namespace {

constexpr Color black = 0x000000;
constexpr Rect titleBarGrid{425, 25, 196, 6};
constexpr Point titleCorner{24, 4};
constexpr double closeButtonWidth = 99;
constexpr double curtainAlpha = 0.8;

/// A margin below this is only what is left of rounding.
constexpr double thinnestCurtain = 0.001;

} // namespace

void SimpleFlatWindow::initialize() {
    TextureWindow::initialize();
    setViewPort(Rect(designSize));
    addBackground();
    addTitleBar();
    addCurtains();
}

void SimpleFlatWindow::addBackground() {
    Quad& standIn = add<Quad>(designSize, black);
    standIn.setTouchable(false);
    setBackGround(ResourcePath::getBackgrounds("tabbg"));
    backGroundContent()->registCallBack({&standIn, &Quad::removeFromParent});
}

void SimpleFlatWindow::addTitleBar() {
    addPanel(*this, "background_title", {0, 0, designSize.width, titleBarHeight}, titleBarGrid);
    m_labelTitle = &addLabel(*this, STYLE_LISHU_GROW_40, tabWindowTitle(windowID()), titleCorner);
    addSkinButton(*this, "btn_close", {designSize.width - closeButtonWidth, 0},
                  {this, &SimpleFlatWindow::closeWindow})
        .setName(closeButtonName(windowID()));
}

void SimpleFlatWindow::addCurtains() {
    const Size layout = StageManager::stageLayoutSize();
    const Size covered = layout * (1 / designSize.scaleToFit(layout));
    const auto [width, height] = designSize;
    const double side = (covered.width - width) / 2;
    const double top = (covered.height - height) / 2;
    for (const Rect& curtain : {Rect(-side, 0, side, height), Rect(width, 0, side, height),
                                Rect(0, -top, width, top), Rect(0, height, width, top)})
        if (std::min(curtain.width, curtain.height) > thinnestCurtain)
            addAt<Quad>(curtain.origin(), curtain.size(), black).setAlpha(curtainAlpha);
}

} // namespace ruvid::ui
