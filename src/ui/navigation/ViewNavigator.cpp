/*
 * Takes a requested view through loading, preparing and showing, with each step started by the
 * callback of the one before. `m_registry` holds what can be opened, and `m_active` holds the
 * requests in order, from `setCurrentView` until `onClosed` removes them. An entry is marked open
 * only in `onOpened`, after the opening effect. The loading view is shared by all openings and is
 * taken down through `endLoading`.
 */
#include "ui/navigation/ViewNavigator.hpp"

#include "ui/navigation/IGLoading.hpp"
#include "ui/navigation/IGTextureWindow.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/windows/Window.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

// The interval at which `checkLoading` runs once a view has been asked to prepare.
constexpr Milliseconds loadingCheckDelay = 500ms;

struct GatewayProbe : Singleton<GatewayProbe> {
    Callback<bool()> isConnected;
};

} // namespace

ViewNavigator::ViewNavigator(Sprite& container, std::shared_ptr<IGLoading> loadingView)
    : m_container(&container), m_loadingView(std::move(loadingView)) {}

ViewNavigator::~ViewNavigator() = default;

void ViewNavigator::setGatewayProbe(Callback<bool()> isConnected) {
    GatewayProbe::instance().isConnected = std::move(isConnected);
}

// Each registration is allocated on its own, so pointers from `getViewData` stay valid while the
// list grows.
void ViewNavigator::registView(ViewId id, ViewContent content, std::optional<Align> align) {
    if (align)
        registView(id, std::move(content), ResizeObject{*align});
    else if (!hasView(id))
        m_registry.push_back(std::make_unique<ViewData>(id, std::move(content)));
}

void ViewNavigator::registView(ViewId id, ViewContent content, ResizeObject resizeObject) {
    if (!hasView(id))
        m_registry.push_back(std::make_unique<ViewData>(id, std::move(content),
                                                        ViewVars{.resizeObject = std::move(resizeObject)}));
}

void ViewNavigator::unRegisterView(ViewId id) {
    // Hiding comes first because `hideView` looks the view up in the registry and would throw once
    // the registration is gone.
    if (isActiving(id))
        hideView(id);
    std::erase_if(m_active, [id](const Activation& entry) { return entry.id == id; });
    std::erase_if(m_registry, [id](const auto& data) { return data->viewID == id; });
}

ViewData* ViewNavigator::getViewData(ViewId id) const {
    const auto found = std::ranges::find(m_registry, id, &ViewData::viewID);
    return found != m_registry.end() ? found->get() : nullptr;
}

ViewData& ViewNavigator::registration(ViewId id) const {
    if (ViewData* data = getViewData(id))
        return *data;
    throw std::logic_error("ViewNavigator未找到对应的viewID！");
}

Window& ViewNavigator::getView(ViewId id) {
    Window& view = registration(id).content.get();
    // `onOpened` and `onClosed` find their entry by this id, so it is set before the view is
    // handed out.
    view.setWindowID(id);
    return view;
}

std::optional<ViewId> ViewNavigator::currentView() const {
    return m_active.empty() ? std::nullopt : std::optional(m_active.back().id);
}

std::optional<ViewId> ViewNavigator::currentOpen() const {
    const auto last = std::ranges::find(m_active.rbegin(), m_active.rend(), true, &Activation::isOpen);
    return last == m_active.rend() ? std::nullopt : std::optional(last->id);
}

// With A open and B loading, the entry before the last is A, so A is returned. Once B has replaced
// A, only B is left in the list and the answer comes from `m_previous`, which `hideOpenViewFor`
// set to A.
std::optional<ViewId> ViewNavigator::previousView() const {
    if (m_active.size() >= 2 && m_active.end()[-2].isOpen)
        return m_active.end()[-2].id;
    return m_previous;
}

std::vector<ViewId> ViewNavigator::activeViews() const {
    std::vector<ViewId> ids;
    std::ranges::transform(m_active, std::back_inserter(ids), &Activation::id);
    return ids;
}

void ViewNavigator::setCurrentView(std::optional<ViewId> id) {
    if (!id)
        return hideOpenViewFor(std::nullopt);
    if (!hasView(*id))
        throw std::logic_error(fmt::format("ViewNavigator未找到对应的viewID:{}", id->value));
    if (isActiving(*id))
        return;

    // The entry is added before loading starts, so a second request made meanwhile is stopped by
    // the check above.
    m_active.push_back({*id});
    attempt(&ViewNavigator::loadTextures, *id);
}

void ViewNavigator::attempt(void (ViewNavigator::*step)(ViewId), ViewId id) {
    try {
        std::invoke(step, this, id);
    } catch (...) {
        // A view that fails to open must neither stay the current one nor leave the loading view's blocker
        // up.
        resetActiving(id);
        endLoading();
        throw;
    }
}

void ViewNavigator::loadTextures(ViewId id) {
    auto* const textured = dynamic_cast<IGTextureWindow*>(&getView(id));
    if (!textured)
        return prepare(id);

    if (textured->hasLoadingState()) {
        m_viewIsLoading = true;
        setLoadingState(true);
    }
    // Completion may arrive after the enclosing `attempt` has returned, so `prepare` gets an
    // `attempt` of its own. When it arrives at once, both handlers may run for one failure, which
    // does no harm as the cleanup can be repeated.
    textured->loadTexture({this, [this, id] { attempt(&ViewNavigator::prepare, id); }},
                          {this, [this](double progress, std::string_view message) {
                               if (m_loadingView)
                                   m_loadingView->onLoading(progress, message);
                           }});
}

void ViewNavigator::prepare(ViewId id) {
    getView(id).prepareOpen({this, [this, id] { present(id); }});
    m_loadingCheck.start(loadingCheckDelay, {this, &ViewNavigator::checkLoading});
}

void ViewNavigator::present(ViewId id) {
    m_loadingCheck.stop();
    endLoading();
    if (registration(id).hideCurrent)
        hideOpenViewFor(id);

    Window& view = getView(id);
    const auto& viewPort = view.viewPort();
    // The content scale is an upper limit: with a limit of 1, a fitting factor of 0.8 gives 0.8,
    // and one of 1.5 gives 1.
    view.setScale(viewPort
                      ? std::min(viewPort->size().scaleToFit(StageManager::stageLayoutSize()), m_contentScale)
                      : m_contentScale);
    view.show(*m_container, registration(id).vars, {this, &ViewNavigator::onOpened},
              {this, &ViewNavigator::onClosed});
}

void ViewNavigator::onOpened(Window& view) {
    const auto entry = std::ranges::find(m_active, view.windowID(), &Activation::id);
    // The entry is gone if the view closed before its opening was reported; `onViewOpen` is then
    // not called.
    if (entry == m_active.end())
        return;
    entry->isOpen = true;
    onViewOpen(view);
}

void ViewNavigator::onClosed(Window& view) {
    // Only the data is cleared; a position given with it stays in `vars` for the next opening.
    if (ViewData* data = getViewData(view.windowID()))
        data->vars.data = {};
    std::erase_if(m_active, [&](const Activation& entry) { return entry.id == view.windowID(); });
    onViewClose(view);
}

// Views marked with `hideCurrentAble` false stay open, even when no view is requested.
void ViewNavigator::hideOpenViewFor(std::optional<ViewId> requested) {
    const auto open = currentOpen();
    if (!open || open == requested || !registration(*open).options.hideCurrentAble)
        return;
    m_previous = open;
    hideView(*open);
}

void ViewNavigator::showView(ViewId id, WindowData data, bool hideCurrent) {
    // The data is copied into the registration, where `present` picks it up. If the view is still
    // loading, the base `setCurrentView` ignores the repeated request, but the newer data is the
    // one shown. An open view has passed that point, so it gets the data directly.
    registration(id).injectData(data, hideCurrent);
    if (isOpen(id))
        data.deliverTo(getView(id));
    else
        setCurrentView(id);
}

void ViewNavigator::hideView(ViewId id) {
    getView(id).hide();
}

void ViewNavigator::hideAllView() {
    // Iterates over a copy, since a view that closes at once erases its entry from `m_active`.
    // Views still opening are skipped.
    for (const Activation& entry : std::vector(m_active))
        if (entry.isOpen)
            hideView(entry.id);
}

void ViewNavigator::toggleView(ViewId id) {
    if (isOpen(id))
        hideView(id);
    else
        showView(id);
}

// Asks the view itself, so this is true from `show` on, earlier than the entry's own `isOpen`.
// `find` avoids making a view just to answer.
bool ViewNavigator::isOpen(ViewId id) const {
    const Window* view = registration(id).content.find();
    return view && view->isOpen();
}

bool ViewNavigator::isActiving(ViewId id) const {
    return std::ranges::find(m_active, id, &Activation::id) != m_active.end();
}

void ViewNavigator::resetActiving(ViewId id) {
    std::erase_if(m_active, [id](const Activation& entry) { return entry.id == id && !entry.isOpen; });
}

// Hiding is held back while `m_viewIsLoading` is set, though `m_loadingState` already turns false;
// the loading view then goes away with `endLoading`.
void ViewNavigator::setLoadingState(bool loading) {
    m_loadingState = loading;
    if (loading && m_loadingView)
        m_loadingView->showLoading();
    else if (!m_viewIsLoading)
        hideLoading();
}

void ViewNavigator::hideLoading() {
    if (m_loadingView)
        m_loadingView->hideLoading();
}

void ViewNavigator::checkLoading() {
    if (GatewayProbe::instance().isConnected())
        m_loadingCheck.start(loadingCheckDelay, {this, &ViewNavigator::checkLoading});
    else
        endLoading();
}

void ViewNavigator::endLoading() {
    // Cleared first, or `setLoadingState` would keep the loading view up.
    m_viewIsLoading = false;
    setLoadingState(false);
}

} // namespace ruvid::ui
