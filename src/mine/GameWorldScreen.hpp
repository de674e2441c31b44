#pragma once

#include "ui/stage/ScaleManager.hpp"
#include "ui/windows/Screen.hpp"

namespace ruvid::mine {

class WorkView;

/// The screen on which the game is played: the mine, which the player drags up and down, under the two menus.
///
/// Its first showing builds the scene and loads the player's data. From then on the mine works for the rest
/// of the run, also while another screen is shown.
class GameWorldScreen : public Screen {
protected:
    void initialize() override;
    void onOpen() override;

private:
    void onLayoutLoaded();
    void onSceneBuilt();
    void addScrolling();
    void addMenus();
    void announceHints() const;
    void showNewbiePhase(bool running);
    void reveal(const Rect& stageArea);
    void leaveBareRock();
    void scrollTo(double y);

    double m_sceneScale = 1;
    /// What the player drags.
    Sprite* m_holder = nullptr;
    WorkView* m_scene = nullptr;
    DisplayObject* m_bottomMenu = nullptr;
    std::optional<ScaleManager> m_scrolling;
};

} // namespace ruvid::mine
