#pragma once

#include "ui/controls/GList.hpp"
#include "ui/dialogs/DialogFlat.hpp"
#include "windows/settings/LanguageItem.hpp"

namespace ruvid::windows {

/// Switches the texts and fonts to another language for the rest of the run, and then brings the settings
/// back. A language whose texts cannot be loaded leaves the old one in place.
class SelectLanguageDialog : public DialogFlat {
public:
    SelectLanguageDialog();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addList();
    void setLanguage();
    void selectCurrent();

    void onLanguageHandler();
    void loadEnd(bool loaded);
    void onLoadFontComplete();

    GList<LanguageItem>* m_list = nullptr;

    /// The language to fall back on, while a switch is under way.
    std::optional<std::string> m_previous;
};

} // namespace ruvid::windows
