#pragma once

#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "model/records/MineState.hpp"

namespace ruvid::ui {
class GButton;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::mine {

class ManagerSkill;
class WorkerMovieClip;

/// The place of a station's manager. It shows the figure, or an outline while there is none, and over it the
/// button that starts the skill or the time until it can be used again. A tap opens the managers window.
class ManagerItem : public Sprite {
public:
    /// The skill must outlive the item.
    ManagerItem(StationId station, ManagerSkill& skill);

private:
    void addPost();
    void addClock();
    void addSkillButton();
    void showSkill();
    void showTimeLeft();
    void showFigure(int avatar);
    void openWindow() const;

    StationId m_station;
    ManagerSkill& m_skill;
    MovieClip* m_aura = nullptr;
    /// Holds the outline and the figure.
    Sprite* m_post = nullptr;
    Image* m_silhouette = nullptr;
    WorkerMovieClip* m_figure = nullptr;
    int m_avatar = 0;
    Sprite* m_clock = nullptr;
    ui::GLabel* m_timeLeft = nullptr;
    ui::GButton* m_skillButton = nullptr;
    Image* m_skillIcon = nullptr;
};

} // namespace ruvid::mine
