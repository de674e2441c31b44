#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

/// The box in which a shaft's ore waits for the elevator. Its content is the game model's, and so is saved.
class StorageBox : public Sprite {
public:
    explicit StorageBox(int shaftIndex);

    /// Takes the content and the kind of ore from the game model.
    void updata(int boxPicture);

    [[nodiscard]] BigDecimal content() const;
    void put(const BigDecimal& ore) { setContent(content() + ore); }
    void take(const BigDecimal& ore) { setContent((content() - ore).max(0)); }

    /// Tips over, and throws ore into the elevator's car until it is told to stop.
    void startPouring();
    void stopPouring();

protected:
    void draw(engine::Painter& painter) override;

private:
    void setContent(const BigDecimal& ore);
    void resetThrow();

    int m_shaftIndex;
    Image* m_box;
    widgets::AmountTag* m_tag;
    Image* m_thrownOre;
    /// Most boxes fill out of view, so the amount is put into words only when it is drawn.
    bool m_tagIsStale = true;
};

} // namespace ruvid::mine
