/*
 * Builds two rows of developer buttons that fit a given width. The upper row comes from a table of
 * captions and plain functions, and the lower one is a single wide button for the debug panel. The
 * handlers hold no state and act on shared services.
 */
#include "windows/settings/DeveloperTools.hpp"

#include "framework/log/Log.hpp"
#include "model/save/BizSaveArchivedManager.hpp"
#include "net/senders/BizSender.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/WideButton.hpp"
#include "windows/settings/GmOperations.hpp"

namespace ruvid::windows {

namespace {

constexpr double buttonHeight = 76;
constexpr double captionSize = 28;
constexpr double gap = 10;

void downloadHandler() {
    net::BizSender::send_CsBizLoadArchived();
    Log::error(nullptr, "downloadHandler ...");
}

void uploadingHandler() {
    model::BizSaveArchivedManager::instance().bizSaveArchived();
    Log::error(nullptr, "uploadingHandler ...");
}

void openDebugPanel() {
    WindowManager::setCurrentWindow(WindowType::DIALOG_SETTING_GM);
}

// The row is divided by the number of entries, so one more entry narrows all its buttons.
constexpr std::pair<std::string_view, void (*)()> firstRow[]{
    {"add money", &GmOperations::fillWallet},
    {"clear money", &GmOperations::clearWallet},
    {"download", &downloadHandler},
    {"uploading", &uploadingHandler},
};

} // namespace

DeveloperTools::DeveloperTools(double width) {
    // One gap is added before dividing because the last button has none after it. For a width of
    // 890 the pitch is 900 / 4 = 225 and a button is 215 wide, so the last one ends at 675 + 215 =
    // 890.
    const double pitch = (width + gap) / std::size(firstRow);
    Point corner;
    for (const auto& [label, action] : firstRow) {
        const Rect area{corner, {pitch - gap, buttonHeight}};
        setCaptionSize(addWideButton(*this, WideButton::Face::Blue, area, label, action), captionSize);
        corner.x += pitch;
    }
    addWideButton(*this, WideButton::Face::Blue, {0, buttonHeight + gap, width, buttonHeight}, "gm",
                  &openDebugPanel);
}

} // namespace ruvid::windows
