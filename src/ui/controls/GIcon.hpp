#pragma once

#include "engine/controls/ImageLoader.hpp"

namespace ruvid::ui {

/// The game's picture control. The picture of an ".atf" address is a packet, which all icons that show it
/// share. An icon that leaves the stage gives its picture back, and fetches it again when it is next shown.
///
///     addAt<GIcon>({42, 95}, ResourcePath::getItemPath(id), Size(96, 96));
class GIcon : public engine::ImageLoader {
public:
    /// A width or height of 0 is the picture's own.
    explicit GIcon(ImageSource source = {}, Size size = {}, bool autoDispose = true);
    ~GIcon() override;

    void setSource(ImageSource source) override;

    /// `onLoadComplete` is called once, when a picture is shown, and `onLayout` after every layout. On an
    /// icon that is loaded already, both are called at once and not kept.
    void registCallBack(const Callback<>& onLoadComplete, const Callback<>& onLayout = {});

    /// Whether a new source waits for the next layout before it starts to load.
    [[nodiscard]] bool delayCommit() const { return m_delayCommit; }
    void setDelayCommit(bool delay) { m_delayCommit = delay; }

    /// Whether the picture is given back off the stage.
    [[nodiscard]] bool autoDispose() const { return m_autoDispose; }
    void setAutoDispose(bool autoDispose) { m_autoDispose = autoDispose; }

    /// Whether the mark of an item's fragment shows in the corner.
    [[nodiscard]] bool isFragment() const { return m_fragmentMark && m_fragmentMark->isVisible(); }
    void setFragment(bool fragment);

protected:
    void load(const std::string& address) override;
    void onLoadFailed() override;
    void showTexture(TexturePtr texture) override;
    void layout() override;
    void draw(engine::Painter& painter) override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onPacket(const std::string& address, TexturePtr texture);
    void releasePacket();
    void reloadCached();
    void callLoadCallbacks();

    std::vector<Callback<>> m_onLoadCompletes;
    Signal<> m_onLayouts;
    /// The address whose picture was given back on leaving the stage.
    std::optional<std::string> m_cacheUrl;
    /// The address of the packet that counts this icon among its users.
    std::optional<std::string> m_usedPacket;
    std::shared_ptr<Image> m_fragmentMark;
    bool m_autoDispose;
    bool m_delayCommit = true;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GIcon;
}
