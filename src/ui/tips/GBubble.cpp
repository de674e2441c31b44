/*
 * Runs a bubble from request to removal: show() places it and adds its contents, start() sets it
 * moving and finish() hands it back to the pool. With a picture that still has to load, start() is
 * put off until the load completes or fails. The Bubbles singleton holds what bubbles share: the
 * default format and, by target or container, where and when the last one started. place() reads
 * and renews that record, addText() extends it and finish() erases it.
 */
#include "ui/tips/GBubble.hpp"

#include "engine/animation/Tween.hpp"
#include "framework/system/ObjectPool.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/style/StyleWather.hpp"

#include <map>

namespace ruvid::ui {

namespace {

constexpr double startShare = 0.3;
constexpr double iconGap = 10;
constexpr double sideMargin = 18;

constexpr Point platePadding{14, 3};
constexpr Rect plateGrid{17, 17, 14, 2};

constexpr Seconds swellTime = 0.2s;
constexpr double swollenScale = 1.3;
constexpr Seconds settleTime = 0.1s;
constexpr double settledScale = 1.1;
constexpr double settleRise = 10;
constexpr Seconds riseTime = 1.5s;

/// A bubble starts this far below the one before it, which is taken to rise that far in its time.
constexpr double bubbleGap = 37;
// Holds whatever range the earlier bubble was really given.
constexpr double assumedRise = 100;

struct Bubbles : Singleton<Bubbles> {
    struct Start {
        Microseconds time;
        double y;
    };

    std::optional<TextFormat> textFormat;
    /// Of the last bubble over each target.
    std::map<const void*, Start> gaps;
};

} // namespace

GBubble::GBubble() {
    setTouchable(false);
}

std::shared_ptr<GBubble> GBubble::create() {
    return ObjectPool::getObject<GBubble>();
}

const std::optional<TextFormat>& GBubble::defaultTextFormat() {
    return Bubbles::instance().textFormat;
}

void GBubble::setDefaultTextFormat(TextFormat format) {
    Bubbles::instance().textFormat = std::move(format);
}

void GBubble::show(Sprite& container, const BubbleContent& content, const DisplayObject* target,
                   const BubbleOptions& options, Callback<> onComplete) {
    if (!defaultTextFormat())
        throw std::logic_error("Bubble defaultTextFormat需首先设置 ！");
    if (target && !target->stage())
        return;

    // place() reads the options and the gap key, so both are set before it is called.
    m_options = options;
    m_onComplete = std::move(onComplete);
    m_gapID = target ? target : &container;
    // A bubble from the pool may still have the scale at which its last run ended.
    setScale(1);
    place(target ? target->boundsIn(container) : StageManager::stageLayoutBounds());
    container.addChild(*this);

    if (!content.text.empty())
        addText(content.text);
    if (!std::holds_alternative<std::monostate>(content.icon))
        return addIcon(content.icon);
    if (!target && !content.text.empty())
        addPlate();
    start();
}

// Within one rise time of the last bubble with the same key, the new one starts where it keeps 37
// below that one. At rate 1 and 0.3 s later, the earlier has risen 100 * 0.3 / 1.5 = 20, so this
// one starts 37 - 20 = 17 below its starting point; after 0.9 s it starts 23 above it.
void GBubble::place(const Rect& area) {
    const Microseconds now = platform::Clock::instance().monotonic();
    const Seconds window = riseTime * m_options.durationRate;
    auto& gaps = Bubbles::instance().gaps;

    double y = area.y + m_options.offsetY.value_or(toInt32(startShare * area.height));
    if (const auto last = gaps.find(m_gapID); last != gaps.end() && now - last->second.time < window)
        y = last->second.y + bubbleGap - assumedRise * ((now - last->second.time) / window);
    gaps[m_gapID] = {now, y};
    setPosition(area.center().x, y);
}

void GBubble::addText(const std::string& text) {
    if (!m_label) {
        m_label = make<GLabel>();
        m_label->setHtml(true);
    }
    TextFormat format = *defaultTextFormat();
    format.size = m_options.size;
    format.color = m_options.color.value_or(format.color);
    format.bold = m_options.bold.value_or(format.bold);
    format.align = HAlign::Center;
    StyleWather::styleLabel(*m_label, format);
    // Divided by the scale a crit bubble keeps while it rises, so that the text still fits then: a
    // layout 1280 wide gives about 1128, which becomes about 1240 at 1.1.
    m_label->setWrapWidth(StageManager::stageLayoutWidth() / settledScale - 2 * sideMargin);
    m_label->setText(text);
    addChild(m_label);

    // Further lines hang below the first, and the next bubble starts below them.
    const double furtherLines = m_label->height() * (m_label->lineCount() - 1) / m_label->lineCount();
    setY(y() + furtherLines / 2);
    Bubbles::instance().gaps[m_gapID].y += furtherLines;
}

/// In the middle of the screen a text may come to lie on anything, also on other texts.
void GBubble::addPlate() {
    const Rect area = Rect::fromEdges(-platePadding.x, -platePadding.y, m_label->width() + platePadding.x,
                                      m_label->height() + platePadding.y);
    setChildIndex(addPanel(*this, "bubble_bg", area, plateGrid), 0);
}

void GBubble::addIcon(const ImageSource& source) {
    m_icon = &add<GIcon>(source);
    m_icon->validate();
    // The size of the picture must be known before start() can lay out and centre the bubble.
    if (m_icon->isLoaded() || !std::holds_alternative<std::string>(source)) {
        start();
        return;
    }
    setVisible(false);
    m_icon->completed.connect({this, &GBubble::start});
    // A failed picture starts the bubble too, so that it still reaches finish() and its callback.
    m_icon->failed.connect({this, &GBubble::start});
}

void GBubble::start() {
    if (m_label)
        m_label->setPosition(
            m_icon ? Point(m_icon->width() + iconGap, toInt32(m_icon->height() - m_label->height()) >> 1)
                   : Point());
    // Comes after the label has its place, as the centre depends on the final bounds.
    centerPivot();
    setVisible(true);

    const double rate = m_options.durationRate;
    // Measured from the resting place before anything moves. With a range of 100, a crit bubble
    // swells, rises 10 while it settles, then rises the other 90, in 1.8 s at rate 1.
    const engine::TweenValues risen{.y = y() - m_options.range};
    const Tween motion = m_options.isCrit
                             ? Tween::to(*this, swellTime * rate, {.scale = swollenScale})
                                   .thenTo(settleTime * rate, {.y = y() - settleRise, .scale = settledScale})
                                   .thenTo(riseTime * rate, risen)
                             : Tween::to(*this, riseTime * rate, risen);
    motion.then({this, &GBubble::finish});
}

void GBubble::finish() {
    // Taken out first and called last: by then the bubble is cleared and back in the pool, so the
    // callback may well show another.
    const Callback<> onComplete = std::exchange(m_onComplete, {});
    Bubbles::instance().gaps.erase(std::exchange(m_gapID, nullptr));
    m_icon = nullptr;
    removeChildren();
    ObjectPool::disposeObject(shared(*this));
    removeFromParent();
    onComplete();
}

} // namespace ruvid::ui
