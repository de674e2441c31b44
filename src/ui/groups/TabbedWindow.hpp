#pragma once

#include "ui/groups/WindowTabs.hpp"

namespace ruvid::ui {

/// Makes a window group of a frame. The subclass builds the tab bar and attaches it to `tabs`.
template <typename Frame>
class TabbedWindow : public Frame, public IGWindowGroup, public Receives<WindowGroupData> {
public:
    using Frame::Frame;

    [[nodiscard]] const TabList& dataProvider() const override { return m_tabs.list(); }
    void setDataProvider(TabList list) override { m_tabs.setList(std::move(list)); }

    /// Every opening starts from the tab that it asks for.
    void hide() override {
        m_tabs.deselect();
        Frame::hide();
    }

protected:
    [[nodiscard]] WindowTabs& tabs() { return m_tabs; }

    void onOpen() override {
        Frame::onOpen();
        m_tabs.select(vars());
    }

    void onData() override {
        if (this->isOpen())
            m_tabs.select(vars());
    }

    void onClose() override {
        Frame::onClose();
        m_tabs.closeChild();
    }

private:
    WindowTabs m_tabs;
};

} // namespace ruvid::ui
