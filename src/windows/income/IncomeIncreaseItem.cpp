/*
 * Builds one row of an income list, with a sign, a multiplier with its words, and a time. The time
 * stays blank until the owner calls either countDown or showEndless; a countdown rewrites it
 * through showTimeLeft and asks for a refresh at its end.
 */
#include "windows/income/IncomeIncreaseItem.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/number/NumberText.hpp"
#include "framework/text/StringUtils.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect signArea{30, 0, 50, IncomeIncreaseItem::rowHeight};
constexpr int textSize = 38;
constexpr int timeUnits = 2;

} // namespace

IncomeIncreaseItem::IncomeIncreaseItem(std::string_view sign, double multiply, std::string_view wordKey,
                                       Color color) {
    addText(*this, sign, signArea, {textSize, HAlign::Center, color});
    addText(*this, numberToString(multiply) + "x " + LocaleManager::getString(wordKey), contentArea,
            {textSize, HAlign::Left, color});
    m_time = &addText(*this, {}, timeArea, {textSize, HAlign::Right, color});
}

void IncomeIncreaseItem::countDown(const std::string& clockId, std::int64_t seconds) {
    // At the end the row does not change itself but dispatches a refresh, since a boost that has
    // run out affects more than its own row.
    m_countDown.start(clockId, seconds, {this, &IncomeIncreaseItem::showTimeLeft},
                      [] { NResponder::dispatch(ApplicationCMD::INCOMEINCREASE_REFRESH); });
}

void IncomeIncreaseItem::showEndless() {
    m_time->setText("∞");
}

void IncomeIncreaseItem::showTimeLeft(std::int64_t seconds) {
    // If the text were nothing but blanks, the search would return npos, and adding 1 wraps that
    // to 0, so the whole text is erased.
    std::string time = StringUtils::secondToString(seconds, /*reserverMin=*/false, timeUnits);
    // A blank at the end would push it out of line with the other rows.
    time.erase(time.find_last_not_of(' ') + 1);
    m_time->setText(time);
}

} // namespace ruvid::windows
