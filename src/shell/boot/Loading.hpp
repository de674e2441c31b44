#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "net/update/VersionArgs.hpp"
#include "platform/core/Timer.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::shell {

class LoadingProgressBar;

/// The boot view, which covers the game until the mine has been drawn. It has the server list fetched and the
/// resources updated, and shows what `LOADING_STATE` tells of either. An update that fails waits for the
/// player to try again.
class Loading : public Sprite, public ui::IBootView {
public:
    /// `onServiceLoad` is called once the server list has answered or failed, `onComplete` after the update.
    void start(Callback<> onComplete, Callback<> onServiceLoad);

    /// Has the pictures of the view decoded while the window opens, so that its first frame need not wait.
    static void decodePicturesAhead();

    void destroy() override;

private:
    void addBackground();
    void addControls();
    void showState(config::LoadingState state, const std::string& message, const Callback<>& retry);
    void showUpdateState(config::LoadingState state, std::string_view textKey);

    void onServicesLoaded();
    void checkForUpdate();
    void attemptUpdate();
    void onUpdateComplete(net::UpdateResult result);

    DisplayObject* m_retryButton = nullptr;
    LoadingProgressBar* m_progressBar = nullptr;
    Callback<> m_retry;
    Callback<> m_onComplete;
    Callback<> m_onServiceLoad;
    platform::Timer m_updateDelay;
    std::string m_versionUrl;
    std::string m_resourceVersion;
};

} // namespace ruvid::shell
