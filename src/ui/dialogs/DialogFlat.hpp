#pragma once

#include "ui/windows/TextureWindow.hpp"

namespace ruvid::ui {

class GButton;
class GLabel;

/// The frame of nearly every window of the game: a panel within a panel, a title and a close button.
///
/// Whatever a subclass adds lies in the inner panel, and is placed from that panel's top-left corner. Its
/// `initialize` and `onOpen` must call these first.
class DialogFlat : public TextureWindow {
public:
    explicit DialogFlat(std::string title = {}, Size size = {1020, 1600}, bool haveBottomBar = true,
                        TextureSource textureSource = {}, std::optional<ResourceName> textureID = {},
                        bool autoDisposeTexture = false);

    [[nodiscard]] const std::string& title() const { return m_title; }
    void setTitle(std::string title);

    /// Null until the content has been built.
    [[nodiscard]] GLabel* getTitleLabel() const { return m_titleLabel; }

    [[nodiscard]] bool isEnabledOfClose() const { return m_isEnabledOfClose; }
    void setEnabledOfClose(bool enabled);

    /// A dialog that closes on a touch outside has no close button. Small dialogs start out so.
    [[nodiscard]] bool touchOutsideToClose() const { return m_touchOutsideToClose; }
    void setTouchOutsideToClose(bool closes);

    /// Whether a ribbon lies behind the title.
    void setTitleBgVisible(bool visible);

protected:
    void initialize() override;
    void onOpen() override;

    /// What the close button does.
    virtual void closeDialog() { hide(); }

    /// Of the outer and of the inner panel.
    [[nodiscard]] Size dialogSize() const { return m_size; }
    [[nodiscard]] Size contentSize() const;

    [[nodiscard]] Sprite& content() const { return *m_container; }

    /// These are there once `initialize` has run.
    [[nodiscard]] DisplayObject& background() const { return *m_background; }
    [[nodiscard]] GButton& closeBtn() const { return *m_closeBtn; }

    void insert(std::shared_ptr<DisplayObject> child, int index) override;

private:
    void showTitle();

    std::string m_title;
    Size m_size;
    bool m_haveBottomBar;
    bool m_isEnabledOfClose = false;
    bool m_touchOutsideToClose = false;
    bool m_titleBgVisible = false;
    std::shared_ptr<Sprite> m_frame = make<Sprite>();
    std::shared_ptr<Sprite> m_container = make<Sprite>();
    Sprite* m_titleBgContainer = nullptr;
    DisplayObject* m_background = nullptr;
    GButton* m_closeBtn = nullptr;
    GLabel* m_titleLabel = nullptr;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::DialogFlat;
}
