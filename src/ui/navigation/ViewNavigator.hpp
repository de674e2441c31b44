#pragma once

#include "platform/core/Timer.hpp"
#include "ui/navigation/ViewData.hpp"

namespace ruvid::engine {
class Sprite;
}

namespace ruvid::ui {

class IGLoading;

/// Opens and closes views by id. It makes each on first use and keeps it.
///
/// A view opens in a fixed order: its textures load behind the loading view, it prepares, the view that was
/// open is hidden, and the new one is scaled and shown. An id that is not registered throws
/// `std::logic_error`.
class ViewNavigator : public Owner {
public:
    /// The container must outlive the navigator's use.
    explicit ViewNavigator(engine::Sprite& container, std::shared_ptr<IGLoading> loadingView = nullptr);
    ~ViewNavigator() override;

    /// Tells all navigators how to learn whether the login gateway is connected. While it is, a loading view
    /// may be waiting for it, and is left up.
    static void setGatewayProbe(Callback<bool()> isConnected);

    /// A second registration of an id is ignored.
    void registView(ViewId id, ViewContent content, std::optional<Align> align = {});
    void registView(ViewId id, ViewContent content, ResizeObject resizeObject);
    void unRegisterView(ViewId id);
    [[nodiscard]] bool hasView(ViewId id) const { return getViewData(id) != nullptr; }

    /// Null for an id that is not registered.
    [[nodiscard]] ViewData* getViewData(ViewId id) const;

    /// All registrations, in their order.
    [[nodiscard]] const std::vector<std::unique_ptr<ViewData>>& map() const { return m_registry; }

    Window& getView(ViewId id);

    /// The view requested last that has not closed, whether it is open yet or not.
    [[nodiscard]] std::optional<ViewId> currentView() const;
    [[nodiscard]] std::optional<ViewId> currentOpen() const;

    /// The open view under the current one, else the one that was last hidden to make way for another.
    [[nodiscard]] std::optional<ViewId> previousView() const;

    /// The views that are opening or open, in the order of their requests.
    [[nodiscard]] std::vector<ViewId> activeViews() const;

    /// Opens a view that is not opening or open already; none hides the open one.
    virtual void setCurrentView(std::optional<ViewId> id);

    /// A view that is open only receives the data.
    void showView(ViewId id, WindowData data = {}, bool hideCurrent = true);
    void hideView(ViewId id);
    void hideAllView();
    void toggleView(ViewId id);

    [[nodiscard]] bool isOpen(ViewId id) const;
    [[nodiscard]] bool isActiving(ViewId id) const;

    /// Forgets that the view is opening, so that it can be requested again.
    void resetActiving(ViewId id);

    /// Shows the loading view, or hides it unless a view is still loading.
    [[nodiscard]] bool loadingState() const { return m_loadingState; }
    void setLoadingState(bool loading);
    void hideLoading();

    /// The largest scale at which views are shown.
    [[nodiscard]] double contentScaleFactor() const { return m_contentScale; }
    void setContentScaleFactor(double scale) { m_contentScale = scale; }

    [[nodiscard]] engine::Sprite& container() const { return *m_container; }
    void setContainer(engine::Sprite& container) { m_container = &container; }

protected:
    virtual void onViewOpen(Window&) {}
    virtual void onViewClose(Window&) {}

    [[nodiscard]] ViewData& registration(ViewId id) const;

private:
    struct Activation {
        ViewId id;
        bool isOpen = false;
    };

    void attempt(void (ViewNavigator::*step)(ViewId), ViewId id);
    void loadTextures(ViewId id);
    void prepare(ViewId id);
    void present(ViewId id);
    void onOpened(Window& view);
    void onClosed(Window& view);
    void hideOpenViewFor(std::optional<ViewId> requested);
    void checkLoading();
    void endLoading();

    engine::Sprite* m_container;
    std::shared_ptr<IGLoading> m_loadingView;
    std::vector<std::unique_ptr<ViewData>> m_registry;
    std::vector<Activation> m_active;
    std::optional<ViewId> m_previous;
    platform::Timer m_loadingCheck;
    double m_contentScale = 1;
    bool m_loadingState = false;
    bool m_viewIsLoading = false;
};

} // namespace ruvid::ui
