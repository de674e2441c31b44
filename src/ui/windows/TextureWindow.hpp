#pragma once

#include "ui/navigation/IGTextureWindow.hpp"
#include "ui/resources/ResourceName.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::ui {

class TextureResource;

/// The addresses of a window's texture files.
using TextureSource = std::vector<std::string>;

/// A window with a texture group, which is loaded before it opens.
class TextureWindow : public Window, public IGTextureWindow {
public:
    /// Takes the phase and the step, both of `ReportType`, and the files.
    using LoadReporter = Callback<void(std::string_view, std::string_view, std::string_view)>;

    /// Says through whom a portal that hosts the game hears that a window's load has begun and ended.
    static void setLoadReporter(LoadReporter reporter);

    /// `textureID` names the group; without one it is named by the window's id. With `autoDisposeTexture` the
    /// group's atlases hold GPU memory only while this window, or another of their users, is open.
    explicit TextureWindow(TextureSource textureSource = {}, std::optional<ResourceName> textureID = {},
                           bool autoDisposeTexture = false);

    void loadTexture(Listener onComplete, Progress onProgress = {}) override;
    [[nodiscard]] bool isLoaded() const override;

    [[nodiscard]] bool hasLoadingState() const override { return m_hasLoadingState; }
    void setHasLoadingState(bool has) override { m_hasLoadingState = has; }

    [[nodiscard]] bool autoDisposeTexture() const { return m_autoDisposeTexture; }
    void setAutoDisposeTexture(bool autoDispose) { m_autoDisposeTexture = autoDispose; }

    /// Whether the window is of no use without every file of its group. Then a file that failed to load ends
    /// the game with its name (`platform::StartError`) once the group has loaded, before anything is built.
    [[nodiscard]] bool needsAllTextures() const { return m_needsAllTextures; }
    void setNeedsAllTextures(bool needs) { m_needsAllTextures = needs; }

protected:
    /// The window's group: null before `loadTexture`, and when there is none of its name.
    [[nodiscard]] TextureResource* resource() const { return m_resource.get(); }

    virtual void onTextureLoadStart() {}

    /// Just before a window that needs all its textures ends the game for want of one: for what must be kept.
    virtual void onTexturesMissing() {}

    /// An override of any of these must call its base's.
    virtual void onTextureLoading(double progress, std::string_view message = {});
    virtual void onTextureLoaded();
    void onClose() override;

private:
    void onProgress(double progress);
    void reportLoad(std::string_view step) const;
    [[nodiscard]] ResourceName groupName() const;

    TextureSource m_textureSource;
    std::optional<ResourceName> m_textureID;
    std::shared_ptr<TextureResource> m_resource;
    Listener m_onLoadComplete;
    Progress m_onLoadProgress;
    bool m_hasLoadingState = true;
    bool m_autoDisposeTexture;
    bool m_needsAllTextures = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::TextureWindow;
}
