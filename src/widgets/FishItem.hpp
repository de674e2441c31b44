#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "model/world/FishRow.hpp"

namespace ruvid::ui {
class TextureResource;
}

namespace ruvid::widgets {

/// A decoration that moves along a line over its scene, again and again: a ship, a flag, a fish, a cloud. Its
/// row says whether it fades in and out at the ends, moves back, or jumps back.
class FishItem : public Sprite {
public:
    FishItem(model::FishRow row, const ui::TextureResource& pictures);

    /// Does nothing while it plays.
    void play();

    /// The step under way is the last.
    void stop() { m_next = Step::Stopped; }

private:
    enum class Step { Stopped, FadeIn, Move, FadeOut, MoveBack };

    void nextPlay();
    void fadeIn();
    void fadeOut();
    void move();
    void moveBack();
    void travel(Point from, Point to);
    [[nodiscard]] bool facesItsWay() const { return m_row.intro == "ship"; }

    model::FishRow m_row;
    Image& m_image;
    Step m_next = Step::Stopped;
};

} // namespace ruvid::widgets
