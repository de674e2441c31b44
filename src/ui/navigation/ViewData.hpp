#pragma once

#include "engine/controls/lists/ListCollection.hpp"
#include "ui/navigation/ViewId.hpp"
#include "ui/navigation/WindowData.hpp"
#include "ui/resources/ResourceName.hpp"
#include "ui/stage/ResizeObject.hpp"

#include <string>

namespace ruvid::ui {

/// How a view is shown.
struct ViewVars {
    /// With a position the view is put there, and not aligned.
    std::optional<Point> position;
    std::optional<ResizeObject> resizeObject;
    WindowData data;
};

/// A view, or the means to make it on first use.
class ViewContent {
public:
    using Factory = Callback<std::shared_ptr<Window>()>;

    explicit ViewContent(Factory factory) : m_factory(std::move(factory)) {}

    template <typename View>
    ViewContent(std::shared_ptr<View> view) : m_view(std::move(view)) {}

    template <typename View>
    static ViewContent of() {
        return ViewContent(Factory([] { return make<View>(); }));
    }

    /// Null until the view has been made.
    [[nodiscard]] Window* find() const { return m_view.get(); }

    [[nodiscard]] Window& get() {
        if (!m_view)
            m_view = m_factory();
        return *m_view;
    }

private:
    Factory m_factory;
    std::shared_ptr<Window> m_view;
};

/// How a window behaves among the others.
struct WindowOptions {
    /// Whether the blocker lies under it, and whether a touch on that closes it.
    bool hasModal = true;
    bool modalAutoHide = true;

    Align align = Align::CENTER;

    /// While it is the current window, a request for another first hides all windows.
    bool singleShow = false;

    /// Whether it is hidden when another opens.
    bool hideCurrentAble = true;
};

/// Windows that are shown as the tabs of one.
struct WindowGroupOptions {
    enum class Style { Normal, Flat };

    /// The members, in the order of their tabs.
    std::vector<WindowType> fullList;

    std::vector<std::string> texturePath;
    std::optional<ResourceName> textureID;
    Style style = Style::Normal;

    /// The members that are offered at present.
    std::shared_ptr<ListCollection<WindowType>> openList = std::make_shared<ListCollection<WindowType>>();
};

/// The registration of one view with a navigator.
struct ViewData {
    ViewId viewID;
    ViewContent content;
    ViewVars vars;

    /// Whether opening this view hides the one that is open, as the last request said.
    bool hideCurrent = true;

    WindowOptions options;
    std::optional<WindowGroupOptions> group;

    void injectData(WindowData data, bool hidesCurrent) {
        if (data.position())
            vars.position = data.position();
        vars.data = std::move(data);
        hideCurrent = hidesCurrent;
    }
};

/// What a window group receives with every request.
struct WindowGroupData {
    /// The member that was asked for; none when it was the group itself.
    std::optional<WindowType> selectedID;

    /// The data for that member.
    WindowData tabData;
};

} // namespace ruvid::ui
