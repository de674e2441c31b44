#include "world/panels/SidePanel.hpp"

#include "engine/animation/Tween.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/stage/StageManager.hpp"
#include "world/WorldParts.hpp"

namespace ruvid::world {

namespace {

constexpr double bodyWidth = 450;
/// Of an open panel, this much stays beyond the edge of the screen.
constexpr double hiddenWidth = 65;
constexpr Seconds slideTime = 0.2s;

constexpr Rect frameGrid{80, 80, 80, 80};
constexpr Point wellCorner{40, 150};
constexpr double wellWidth = 370;
constexpr double wellBottomMargin = 45;

constexpr Point listCorner{73, 165};
constexpr double listWidth = 350;
constexpr double listMargins = 225;

constexpr Rect closeButton{306, 38, 104, 104};
constexpr Rect titleArea{72, 38, 230, 100};
constexpr int titleSize = 46;

/// The tab reaches under the frame, and lies low on the screen, in reach of the thumb.
constexpr Size tabSize{150, 160};
constexpr double tabOverlap = 4;
constexpr double tabAboveBottom = 420;
constexpr double tabLabelSize = 30;
constexpr double tabLabelDrop = 40;

} // namespace

SidePanel::SidePanel(Edge edge, std::string_view tabSkin, std::string_view caption)
    : m_edge(edge),
      m_height(std::trunc(StageManager::stageLayoutHeight() / GameWorldModelLocator::instance().scale)) {
    setScale(GameWorldModelLocator::instance().scale);
    addFrame();
    addHeader(caption);
    addTab(tabSkin, caption);
    m_content.setX(restingX());
    m_body.setVisible(false);
}

void SidePanel::addFrame() {
    addPanel(m_body, "sj_bj", {0, 0, bodyWidth, m_height}, frameGrid);
    addPanel(m_body, "sj_bj2", {wellCorner, {wellWidth, m_height - wellCorner.y - wellBottomMargin}},
             frameGrid);
}

void SidePanel::addHeader(std::string_view caption) {
    GLabel& title = addLabel(m_body, STYLE_BLACK_GROW_35, caption, {}, {.size = titleSize});
    title.setPosition(mirrored(titleArea.center().x, 0) - title.width() / 2,
                      titleArea.center().y - title.height() / 2);
    addSkinButton(m_body, "close1", {mirrored(closeButton.x, closeButton.width), closeButton.y},
                  {this, &SidePanel::closeDialog})
        .setName("closePanelBtn");
}

void SidePanel::addTab(std::string_view skin, std::string_view caption) {
    const Point place{mirrored(bodyWidth - tabOverlap, tabSize.width), m_height - tabAboveBottom};
    GButton& tab = addSkinButton(m_content, skin, place, {this, &SidePanel::openHandler});
    tab.setName(std::string(skin));
    tab.setLabel(caption);
    tab.setLabelOffset({0, tabLabelDrop});
    setLabelSize(tab, tabLabelSize);
    m_content.setChildIndex(tab, 0);
}

double SidePanel::mirrored(double x, double width) const {
    return m_edge == Edge::Left ? x : bodyWidth - x - width;
}

double SidePanel::restingX() const {
    if (m_edge == Edge::Left)
        return m_isOpen ? -hiddenWidth : -bodyWidth;
    return m_isOpen ? 0 : bodyWidth - hiddenWidth;
}

Rect SidePanel::listArea() const {
    return {mirrored(listCorner.x, rowWidth), listCorner.y, listWidth, m_height - listMargins};
}

void SidePanel::doOpen(bool open) {
    m_isOpen = open;
    m_outsideTouch.stop();
    m_body.setVisible(true);
    if (open)
        setList();
    Tween::to(m_content, slideTime, {.x = restingX()}).then({this, &SidePanel::openEndHandler});
}

void SidePanel::openEndHandler() {
    if (m_isOpen)
        m_outsideTouch.watch();
    else
        m_body.setVisible(false);
}

} // namespace ruvid::world
