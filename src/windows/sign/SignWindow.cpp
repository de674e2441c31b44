/*
 * Shows the calendar and lets today's reward be collected. Each opening withdraws the old offer
 * and asks the server; onAnswer fills the tiles and offers what DailyReward::dueBy finds; the
 * button leads to collect, which ends the offer and starts a period in which answers for the same
 * day are not offered again. The offer and the state of the button change together, in offer
 * alone.
 */
#include "windows/sign/SignWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "net/senders/DailyBonusSender.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/WideButton.hpp"
#include "windows/sign/SignItem.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect descriptionArea{17, 36, 936, 70};

constexpr Point calendarCorner{17, 114};
constexpr int columns = 4;
constexpr int rowsPerWeek = 2;
constexpr double weekGap = 14;

constexpr Size buttonSize{400, 95};
constexpr double buttonTop = 1260;

constexpr Milliseconds longestAnswerTime = 2min;

// Places a day, counted from 1, in rows of four columns, two rows to a week. Day 12 is weekday 4
// of week 1, so its row is 1 * 2 + 4 / 4 = 3 and its column 0, which gives x = 17 and y = 114 + 3
// * 278 + 14 = 962. Day 7 starts in the third column, and its double width fills the fourth.
Point cornerOfDay(int day) {
    const int week = (day - 1) / SignItem::weekDays;
    const int weekday = (day - 1) % SignItem::weekDays;
    const int row = week * rowsPerWeek + weekday / columns;
    return calendarCorner + Point(weekday % columns * (SignItem::narrowSize.width + SignItem::gap),
                                  row * (SignItem::narrowSize.height + SignItem::gap) + week * weekGap);
}

} // namespace

SignWindow::SignWindow()
    : DialogFlat(LocaleManager::getString("Sign.title.@text"), {1060, 1600}, /*haveBottomBar=*/false,
                 ResourcePath::getTextureDictionary("sign")) {
    setTitleBgVisible(true);
}

// The responder is added last, since onAnswer needs both the tiles and the button to exist.
void SignWindow::initialize() {
    DialogFlat::initialize();
    addDescription();
    addCalendar();
    addCollectButton();
    NResponder::add(ApplicationCMD::DAILY_SIGN, {this, &SignWindow::onAnswer});
}

void SignWindow::addDescription() {
    addText(*this, LocaleManager::getString("Sign.rewardDesc.@text"), descriptionArea,
            {.size = 38, .align = HAlign::Center});
}

// Day n ends up at index n - 1 of m_days, the same order as the records that cycleOf returns;
// onAnswer pairs the two by index.
void SignWindow::addCalendar() {
    for (int day = 1; day <= DailyReward::cycleDays; ++day)
        m_days.push_back(&addAt<SignItem>(cornerOfDay(day), day));
}

void SignWindow::addCollectButton() {
    const Point corner{(contentSize().width - buttonSize.width) / 2, buttonTop};
    m_collectButton =
        &addWideButton(*this, WideButton::Face::Green, {corner, buttonSize},
                       LocaleManager::getString("Sign.pickUp.@text"), {this, &SignWindow::collect});
}

void SignWindow::onOpen() {
    DialogFlat::onOpen();
    offer(std::nullopt);
    Log::fatal(this, "DailyBonusSender::请求每日奖励 -> ",
               SDKType::chargeListType(net::ServiceModelLocator::instance().rechargeType));
    net::DailyBonusSender::send_CsDailyBonusInfo();
}

// cycleOf returns at most cycleDays records, so the index stays within m_days. If the answer has
// fewer, the remaining tiles keep what they showed before.
void SignWindow::onAnswer(const protocol::ScDailyBonusInfo& answer) {
    const auto cycle = DailyReward::cycleOf(answer);
    for (std::size_t index = 0; index < cycle.size(); ++index)
        m_days[index]->setData(cycle[index], answer.dayNumber());
    // An answer that left the server before it heard of the collection would still call the reward
    // due, and it could be credited twice. While m_collectedDay is empty the comparison is false,
    // and dueBy decides.
    offer(answer.dayNumber() == m_collectedDay ? std::nullopt : DailyReward::dueBy(answer));
}

// The button is enabled exactly when m_curReward holds a value, which is what collect relies on.
void SignWindow::offer(std::optional<DailyReward> reward) {
    m_curReward = reward;
    m_collectButton->setEnabled(reward.has_value());
}

void SignWindow::collect() {
    // Copied out before offer clears m_curReward. value() throws if there is no reward.
    const DailyReward reward = m_curReward.value();
    offer(std::nullopt);
    m_collectedDay = reward.day();
    // The block is lifted after two minutes; without that, the same day number would stay refused
    // until another collection replaced it. A different day number is not held back at all.
    m_lateAnswers.start(longestAnswerTime, {this, [this] { m_collectedDay.reset(); }});
    reward.collect();
}

} // namespace ruvid::windows
