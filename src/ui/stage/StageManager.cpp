/*
 * Turns the device's size into a scale factor and a layout in design units, then scales and places
 * the two root sprites by them. `prepare` stores the limits, so it belongs before `start`, which
 * measures the screen at once and leaves making the root to the event loop. From then on each
 * stage resize runs the same chain: measure the screen, measure the layout, place the roots,
 * refresh `ResizeManager`. The steps hand their results on through the members, so their order
 * matters.
 */
#include "ui/stage/StageManager.hpp"

#include "engine/Display.hpp"
#include "framework/system/SystemManager.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/ResizeManager.hpp"
#include "ui/stage/StageModalBlocker.hpp"

namespace ruvid::ui {

using engine::Display;
using platform::EventLoop;

namespace {

/// Screens up to this high show a larger layout rather than enlarge the design.
constexpr int tallestUnenlargedScreen = 1280;

/// Keeps a quotient that is whole in truth from losing a unit to rounding when its fraction is cut.
constexpr double roundingSlack = 1e-9;

} // namespace

// Stores the numbers without measuring anything. Called after the start, it would show at the next
// stage resize.
void StageManager::prepare(double designWidth, double designHeight, double minWidth, double minHeight,
                           double maxWidth, double maxHeight) {
    StageManager& self = instance();
    self.m_design = {designWidth, designHeight};
    self.m_minimum = {minWidth, minHeight};
    self.m_maximum = {maxWidth, maxHeight};
}

std::shared_ptr<Sprite> StageManager::createStageModalBlocker(Callback<> onTouch, Color modalColor,
                                                              double modalAlpha) {
    return make<StageModalBlocker>(std::move(onTouch), modalColor, modalAlpha);
}

// The shift rounds down, also below zero: in a layout 640 wide, an object 701 wide gets x = -61 >>
// 1 = -31.
void StageManager::centerInLayout(DisplayObject& object) {
    object.setPosition(toInt32(stageLayoutWidth() - object.width()) >> 1,
                       toInt32(stageLayoutHeight() - object.height()) >> 1);
}

Stage& StageManager::nativeStage() {
    return Display::instance().nativeStage();
}

Stage& StageManager::gpuStage() {
    return Display::instance().stage();
}

// The full-screen size is known when this returns, but the layout stays 0 by 0 until
// `onRootCreated` has run, so a root's constructor cannot yet place things by it.
void StageManager::start(RootFactory makeRoot, Callback<> onReady) {
    nativeStage().addChildAt(m_naviteRoot, 0);
    measureFullScreen();
    EventLoop::instance().post({this, [this, makeRoot = std::move(makeRoot), onReady = std::move(onReady)] {
                                    onRootCreated(makeRoot(), onReady);
                                }});
}

// The root must be stored before `onStageResize`, since `placeRoots` dereferences it. That call is
// made directly because the first layout cannot wait for the device to change size.
void StageManager::onRootCreated(std::shared_ptr<Sprite> root, Callback<> onReady) {
    m_gpuRoot = std::move(root);
    gpuStage().addChildAt(m_gpuRoot, 0);
    ResizeManager::initialize(gpuStage(), false);
    LayerManager::initialize(*m_gpuRoot);
    gpuStage().resized.connect({this, &StageManager::onStageResize});
    onStageResize();
    EventLoop::instance().runWhenActive(std::move(onReady));
}

// The refresh comes last so that whatever it sets off reads the new sizes.
void StageManager::onStageResize() {
    measureFullScreen();
    measureLayout();
    placeRoots();
    ResizeManager::refresh();
}

// Starts afresh from the device's size, because `measureLayout` may have trimmed the members the
// last time. Should a minimum exceed its maximum, the maximum wins.
void StageManager::measureFullScreen() {
    const auto limited = [](double length, double minimum, double maximum) {
        return toInt32(std::min(std::max(length, minimum), maximum));
    };
    m_fullScreenWidth = limited(SystemManager::fullScreenWidth(), m_minimum.width, m_maximum.width);
    m_fullScreenHeight = limited(SystemManager::fullScreenHeight(), m_minimum.height, m_maximum.height);
}

void StageManager::measureLayout() {
    const double ratioX = m_fullScreenWidth / m_design.width;
    const double ratioY = m_fullScreenHeight / m_design.height;
    // With both maxima finite, the area is trimmed to the design's proportions. For a 640 by 960
    // design, 1000 by 1200 gives ratios of 1.5625 and 1.25, so the width becomes 640 * 1.25 = 800.
    // The smaller ratio belongs to the side left alone, so it still holds below.
    if (std::isfinite(m_maximum.width) && std::isfinite(m_maximum.height)) {
        if (ratioX > ratioY)
            m_fullScreenWidth = toInt32(m_design.width * ratioY);
        else
            m_fullScreenHeight = toInt32(m_design.height * ratioX);
    }

    // The smaller ratio makes the design fit both ways, and the other side gains layout. For a 640
    // by 960 design without maxima, 750 by 1334 gives 1.171875 and a layout of 640 by 1138, while
    // 720 by 1280 is held at 1 and gets 720 by 1280.
    m_scaleFactor = std::min(ratioX, ratioY);
    if (m_fullScreenHeight <= tallestUnenlargedScreen)
        m_scaleFactor = std::min(m_scaleFactor, 1.0);
    m_layoutWidth = toInt32(m_fullScreenWidth / m_scaleFactor + roundingSlack);
    m_layoutHeight = toInt32(m_fullScreenHeight / m_scaleFactor + roundingSlack);
}

// The viewport carries the offset for the GPU stage, so its root is scaled but not moved; the
// native root has to be moved itself. A device 1000 wide with an area of 800 gives an offset of
// 100, and a minimum larger than the device makes it negative.
void StageManager::placeRoots() const {
    const Size size{m_fullScreenWidth, m_fullScreenHeight};
    const Point offset{(SystemManager::fullScreenWidth() - m_fullScreenWidth) >> 1,
                       (SystemManager::fullScreenHeight() - m_fullScreenHeight) >> 1};
    m_gpuRoot->setScale(m_scaleFactor);
    m_naviteRoot->setScale(m_scaleFactor);
    m_naviteRoot->setPosition(offset);
    gpuStage().setViewport({offset, size});
    gpuStage().setStageSize(size);
}

} // namespace ruvid::ui
