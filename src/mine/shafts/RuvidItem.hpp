#pragma once

#include "engine/display/DisplayObject.hpp"
#include "mine/shafts/MinerPictures.hpp"

namespace ruvid::mine {

/// One miner. He counts the steps of his loop, and looks up his picture only when he is drawn or touched, so
/// a miner out of view is a counter and nothing more.
class RuvidItem : public DisplayObject {
public:
    explicit RuvidItem(std::shared_ptr<const MinerPictures> pictures);

    [[nodiscard]] bool isWorking() const { return m_loop.has_value(); }

    /// Takes up `loop` at one of its steps. A load that he was fetching is dropped.
    void startWork(const MinerLoop& loop, int step = 0);

    /// Rests at the box.
    void stopWork();

    /// Takes one step, and tells whether it brought a load to the box.
    [[nodiscard]] bool step();

    [[nodiscard]] MinerLoop::Pose pose() const;
    [[nodiscard]] Rect localBounds() const override;

protected:
    void draw(engine::Painter& painter) override;

private:
    std::shared_ptr<const MinerPictures> m_pictures;
    std::optional<MinerLoop> m_loop;
    MinerLoop::Variation m_variation;
    /// In the loop, or else among the pictures of his rest.
    int m_step = 0;
};

} // namespace ruvid::mine
