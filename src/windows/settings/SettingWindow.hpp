#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::widgets {
class WindowItemTitleBar;
}

namespace ruvid::windows {

class SettingRow;

/// The switches for music and sound, and who this device and this application are. If the log is switched on
/// when it is first opened, it also has the choice of language and the developers' tools.
class SettingWindow : public DialogFlat {
public:
    explicit SettingWindow(std::string deviceUdid);

protected:
    void initialize() override;

private:
    void addSoundRows();
    void addDeveloperTools();
    void addLogo();
    void addIdentity();

    void setLabel();
    void musicHandler();
    void soundHandler();

    std::string m_deviceUdid;
    widgets::WindowItemTitleBar* m_titleBar = nullptr;
    SettingRow* m_music = nullptr;
    SettingRow* m_sound = nullptr;
    /// Null without the developers' tools.
    SettingRow* m_language = nullptr;
};

} // namespace ruvid::windows
