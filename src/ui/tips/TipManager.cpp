/*
 * Takes requests for alerts, tips and bubbles through static methods and hands them to the event
 * loop, which runs them when the application is active. Alerts go on to the queue and bubbles to
 * GBubble, while tips are handled here, one at a time. A touch on the stage closes the open tip
 * and may open the one registered for the touched object. Both kinds of tip meet in showTip(),
 * which keeps the current renderer, its target and the hide timer in step.
 */
#include "ui/tips/TipManager.hpp"

#include "engine/display/Stage.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/ResizeManager.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/tips/AlertModelLocator.hpp"
#include "ui/tips/AlertQueue.hpp"
#include "ui/tips/GBubble.hpp"
#include "ui/tips/SimpleTipRenderer.hpp"

namespace ruvid::ui {

namespace {

constexpr Color bubbleColor = 0x99FF00;

/// Bubbles float over sky and sand as well as over dark panels.
constexpr engine::Glow bubbleRim{.color = 0x1A2408, .width = 2};

Sprite& tipLayer() {
    return LayerManager::getLayer(LayerManager::LAYER_NAME_TIP);
}

/// The point nearest to `wanted` at which `area` lies inside the layout.
Point keptInLayout(Point wanted, const Rect& area) {
    // `area` is relative to the position sought. In a layout 1280 wide, an area from 0 to 200
    // wanted at 1200 is put at 1080. If it is larger than the layout, its left and top edges win.
    const Size layout = StageManager::stageLayoutSize();
    return {std::max(-area.x, std::min(wanted.x, layout.width - area.right())),
            std::max(-area.y, std::min(wanted.y, layout.height - area.bottom()))};
}

} // namespace

// The queue exists from the start, so alerts can be added before initialize() starts it.
TipManager::TipManager() : m_alerts(std::make_unique<AlertQueue>()) {}

// Defined here because the header only declares AlertQueue, and unique_ptr needs the whole type to
// delete it.
TipManager::~TipManager() = default;

void TipManager::initialize(Stage& stage) {
    TipManager& self = instance();
    // Its presence also tells tip() and bubble() that the manager is ready.
    self.m_defaultRenderer = make<SimpleTipRenderer>();
    GBubble::setDefaultTextFormat({.font = FontManager::FONT_NAME_BLACK30(),
                                   .size = 24,
                                   .color = bubbleColor,
                                   .bold = true,
                                   .glow = bubbleRim});
    stage.touched.connect({&self, &TipManager::onStageTouch});
    self.m_alerts->start();
}

bool TipManager::alert(std::string message, AlertOptions options) {
    if (options.alertID && !AlertModelLocator::instance().getState(*options.alertID))
        return false;
    AlertQueue& queue = *instance().m_alerts;
    platform::EventLoop::instance().runWhenActive(
        {&queue, [&queue, data = AlertData{std::move(message), std::move(options)}] { queue.add(data); }});
    // Means that the alert was handed on, not that it is on display.
    return true;
}

bool TipManager::isAlerting() {
    return instance().m_alerts->isShowing();
}

void TipManager::onStageModalTouch() {
    instance().m_alerts->dismiss();
}

void TipManager::tip(std::string text, Milliseconds delay, std::optional<Align> align, Point offset,
                     Renderer renderer) {
    TipManager& self = instance();
    const auto show = [=, &self, text = std::move(text), renderer = std::move(renderer)] {
        // Tested when the request runs, not when it is made, so one that waited past initialize()
        // is still shown.
        if (!self.m_defaultRenderer)
            return;
        const Renderer shown = renderer ? renderer : self.m_defaultRenderer;
        self.showTip(shown, text, align ? std::optional(ResizeObject{*align, offset}) : std::nullopt, delay);
    };
    platform::EventLoop::instance().runWhenActive({&self, show});
}

void TipManager::bubble(std::string text, DisplayObject* target, const BubbleOptions& options,
                        Callback<> onComplete) {
    bubble(BubbleContent{std::move(text)}, target, options, std::move(onComplete));
}

void TipManager::bubble(BubbleContent content, DisplayObject* target, const BubbleOptions& options,
                        Callback<> onComplete) {
    TipManager& self = instance();
    // The options are copied although they come by reference, as the caller's may be gone when
    // this runs.
    const auto show = [=, &self, content = std::move(content)] {
        if (self.m_defaultRenderer)
            GBubble::create()->show(tipLayer(), content, target, options, onComplete);
    };
    // A bubble whose target dies while it waits goes with it.
    platform::EventLoop::instance().runWhenActive({target ? static_cast<Owner*>(target) : &self, show});
}

void TipManager::registTip(DisplayObject& target, TipSource tip, Milliseconds delay,
                           std::optional<ResizeObject> resizeObject, Renderer renderer) {
    if (auto* sprite = dynamic_cast<Sprite*>(&target))
        sprite->setTouchGroup(true);
    // Looked up before unRegistTip() erases the entry. The earlier renderer wins even over one
    // passed in.
    if (const Tooltip* earlier = instance().findTooltip(&target))
        renderer = earlier->renderer;
    if (!renderer)
        renderer = make<SimpleTipRenderer>();
    unRegistTip(target);
    instance().m_tooltips.push_back(
        {&target, target.lifetime(), std::move(tip), delay, std::move(resizeObject), std::move(renderer)});
}

void TipManager::unRegistTip(const DisplayObject& target) {
    std::erase_if(instance().m_tooltips, [&](const Tooltip& tooltip) {
        // Entries of targets that have died are swept out along the way.
        return tooltip.target == &target || tooltip.lifetime.expired();
    });
}

const TipManager::Tooltip* TipManager::findTooltip(const DisplayObject* target) const {
    const auto found = std::ranges::find_if(m_tooltips, [target](const Tooltip& tooltip) {
        // A new object may get the address of a dead one, so the address alone does not identify
        // the target. The pointer returned holds only until m_tooltips changes.
        return tooltip.target == target && !tooltip.lifetime.expired();
    });
    return found == m_tooltips.end() ? nullptr : &*found;
}

void TipManager::onStageTouch(TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Began)
        return;
    m_touchPoint = event.touch.position / StageManager::scaleFactor();
    // Worked out before hideTip() clears the current renderer. A second touch on the same target
    // thus only closes its tip. The target is left set by hideTip(), which is why the renderer is
    // tested too.
    const bool closesOwnTip = m_currentRenderer && event.target == m_currentTarget;
    hideTip();
    // Shown from a copy, as the callback that supplies the text could change the list of tooltips.
    if (const Tooltip* tooltip = findTooltip(event.target); tooltip && !closesOwnTip)
        showTooltip(Tooltip(*tooltip));
}

void TipManager::showTooltip(const Tooltip& tooltip) {
    const auto* fixedText = std::get_if<std::string>(&tooltip.tip);
    const std::string text = fixedText ? *fixedText : std::get<Callback<std::string()>>(tooltip.tip)();
    showTip(tooltip.renderer, text, tooltip.resizeObject, tooltip.delay);
    // Only now does the renderer have the size of this text, which showTip() brought up to date.
    if (!tooltip.resizeObject)
        tooltip.renderer->setPosition(keptInLayout(m_touchPoint, tooltip.renderer->area()));
    // Set last, because showTip() resets it.
    m_currentTarget = tooltip.target;
}

void TipManager::showTip(const Renderer& renderer, const std::string& text,
                         std::optional<ResizeObject> alignment, Milliseconds delay) {
    if (renderer != m_currentRenderer)
        hideTip();
    m_currentRenderer = renderer;
    m_currentTarget = nullptr;

    ViewVars vars{.resizeObject = std::move(alignment), .data = text};
    if (vars.resizeObject) {
        vars.resizeObject->override = true;
    } else {
        // An alignment from an earlier use of this renderer must no longer move it.
        ResizeManager::remove(*renderer);
        vars.position = m_touchPoint;
    }
    renderer->show(tipLayer(), std::move(vars));
    // One that was open already has only taken the new text.
    renderer->validate();

    // A renderer that stayed open did not go through hideTip(), so the countdown of its earlier
    // text may still run. With a delay of 0 none is started.
    m_hideTimer.stop();
    if (delay > 0ms)
        m_hideTimer.start(delay, {this, &TipManager::hideTip});
}

void TipManager::hideTip() {
    m_hideTimer.stop();
    // The member is emptied before hide() runs, while the local pointer keeps the renderer alive.
    if (const Renderer renderer = std::exchange(m_currentRenderer, nullptr))
        renderer->hide();
}

} // namespace ruvid::ui
