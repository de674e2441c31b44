/*
 * Shows alerts one at a time, in the order they came. The front of the queue stays there while its
 * box is open; closing the box removes it and shows the next.
 */
#include "ui/tips/AlertQueue.hpp"

#include "ui/stage/LayerManager.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/tips/GAlert.hpp"

namespace ruvid::ui {

namespace {

constexpr double blockerAlpha = 0.4;

} // namespace

void AlertQueue::start() {
    m_boxes = {make<GAlert>(), make<GAlert>()};
    m_blocker = StageManager::createStageModalBlocker({}, 0x000000, blockerAlpha);
    showHead();
}

void AlertQueue::add(const AlertData& alert) {
    // Only the last message added is compared: A, A queues one alert, but A, B, A queues three.
    if (alert.message == m_lastMessage)
        return;
    m_lastMessage = alert.message;
    m_alerts.push_back(alert);
    if (m_alerts.size() == 1)
        showHead();
}

void AlertQueue::dismiss() {
    if (GAlert* box = boxOfHead())
        box->hide();
}

GAlert* AlertQueue::boxOfHead() const {
    return m_alerts.empty() ? nullptr : m_boxes[m_alerts.front().options.windowType == 0 ? 0 : 1].get();
}

void AlertQueue::showHead() {
    GAlert* const box = boxOfHead();
    if (!box)
        return;
    Sprite& layer = LayerManager::getLayer(LayerManager::LAYER_NAME_WINDOW);
    // The blocker goes in before the box, so that the box lies above it.
    layer.addChild(m_blocker);
    box->show(layer, {.data = m_alerts.front()}, {}, {this, &AlertQueue::onBoxClosed});
}

void AlertQueue::onBoxClosed() {
    m_alerts.pop_front();
    m_lastMessage.reset();
    m_blocker->removeFromParent();
    showHead();
}

} // namespace ruvid::ui
