/*
 * Lays out a drawer for either edge of the screen and slides it between two resting places. All
 * measures are given for the left edge, and mirrored turns them into those of the right. doOpen
 * starts each slide and openEndHandler finishes it; in between, outside touches are not watched. A
 * derived class makes its list with addList and fills it in setList.
 */
#include "world/panels/SidePanel.hpp"

#include "engine/animation/Tween.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/stage/StageManager.hpp"
#include "widgets/parts/DialogParts.hpp"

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
constexpr TextLook titleLook{.size = 46, .align = HAlign::Center};

/// The tab reaches under the frame, and lies low on the screen, in reach of the thumb.
constexpr Size tabSize{150, 160};
constexpr double tabOverlap = 4;
constexpr double tabAboveBottom = 400;
constexpr double tabLabelSize = 29;
constexpr Point tabLabelShift{0, 44};

} // namespace

// The whole panel is scaled, so its height is kept in units before scaling: a layout 1280 high at
// scale 0.8 gives 1600, which is drawn 1280 high.
SidePanel::SidePanel(Edge edge, std::string_view tabSkin, std::string_view caption)
    : m_edge(edge),
      m_height(std::trunc(StageManager::stageLayoutHeight() / GameWorldModelLocator::instance().scale)) {
    setScale(GameWorldModelLocator::instance().scale);
    addFrame();
    addHeader(caption);
    addTab(tabSkin, caption);
    // Starts closed and without a slide. setList is not called here, because the derived class
    // does not exist yet during this constructor.
    m_content.setX(restingX());
    m_body.setVisible(false);
}

void SidePanel::addFrame() {
    addPanel(m_body, "sj_bj", {0, 0, bodyWidth, m_height}, frameGrid);
    addPanel(m_body, "sj_bj2", {wellCorner, {wellWidth, m_height - wellCorner.y - wellBottomMargin}},
             frameGrid);
}

void SidePanel::addHeader(std::string_view caption) {
    addText(m_body, caption, mirrored(titleArea), titleLook);
    addSkinButton(m_body, "close1", mirrored(closeButton).origin(), {this, &SidePanel::closeDialog})
        .setName("closePanelBtn");
}

void SidePanel::addTab(std::string_view skin, std::string_view caption) {
    const Point place = mirrored({{bodyWidth - tabOverlap, m_height - tabAboveBottom}, tabSize}).origin();
    GButton& tab = addSkinButton(m_content, skin, place, {this, &SidePanel::openHandler});
    tab.setName(std::string(skin));
    tab.setLabel(caption);
    setCaptionSize(tab, tabLabelSize, tabLabelShift);
    // The body was added to m_content first; index 0 puts the tab behind it, so the frame covers
    // the strip where they overlap.
    m_content.setChildIndex(tab, 0);
}

// Reflects the place within bodyWidth and leaves the size alone. The close button spans 306 to 410
// at the left edge, so at the right it starts at 450 - 410 = 40.
Rect SidePanel::mirrored(Rect area) const {
    if (m_edge == Edge::Right)
        area.x = bodyWidth - area.right();
    return area;
}

// Both edges travel 385 units: the left from -450 to -65, the right from 385 to 0.
double SidePanel::restingX() const {
    if (m_edge == Edge::Left)
        return m_isOpen ? -hiddenWidth : -bodyWidth;
    return m_isOpen ? 0 : bodyWidth - hiddenWidth;
}

Rect SidePanel::listArea() const {
    // Mirrored by the width of the rows, 325, not by the list's 350, so that the rows keep their
    // margin. The other 25 units lie to the right of the rows at either edge.
    const Rect rows = mirrored({listCorner, {rowWidth, m_height - listMargins}});
    return {rows.origin(), {listWidth, rows.height}};
}

void SidePanel::doOpen(bool open) {
    m_isOpen = open;
    // Only the end of an opening slide starts the watch again, so a touch during a slide cannot
    // close the panel.
    m_outsideTouch.stop();
    m_body.setVisible(true);
    if (open)
        setList();
    Tween::to(m_content, slideTime, {.x = restingX()}).then({this, &SidePanel::openEndHandler});
}

// Goes by m_isOpen as it is when the slide ends. The body is hidden only here, to stay in view
// while it slides out.
void SidePanel::openEndHandler() {
    if (m_isOpen)
        m_outsideTouch.watch();
    else
        m_body.setVisible(false);
}

} // namespace ruvid::world
