#pragma once

#include "ui/navigation/IGLoading.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::ui {

/// The spinner that shows while a view's textures load.
class WindowLoader final : public Window, public IGLoading {
public:
    /// With `hasBlock` it stops all touches, and sits in the middle of the layout. Without a container of its
    /// own it shows in the "top" layer.
    explicit WindowLoader(bool hasBlock = true, Sprite* container = nullptr);

    /// Shows in its own container, whichever is given.
    void show(Sprite& container, ViewVars vars = {}, Listener onOpened = {}, Listener onClosed = {}) override;

    void showLoading() override { show(home()); }
    void hideLoading() override { hide(); }

private:
    void initialize() override;
    void onOpen() override;
    [[nodiscard]] Sprite& home() const;

    bool m_hasBlock;
    bool m_hasSpinner = false;
    std::weak_ptr<Sprite> m_container;
};

} // namespace ruvid::ui
