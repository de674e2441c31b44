#pragma once

#include "engine/display/Sprite.hpp"
#include "model/world/FieldRow.hpp"

#include <span>

namespace ruvid::mine {

class BlockBackground;
class SceneSection;

/// All that lies behind the production line, from the clouds down to the bedrock, built row by row from the
/// scene's layout.
class Landscape : public Sprite {
public:
    explicit Landscape(std::span<const model::FieldRow> rows);

    /// The large pictures that these rows need.
    [[nodiscard]] static std::vector<std::string> backdropsOf(std::span<const model::FieldRow> rows);

    /// The height of the scene.
    [[nodiscard]] double depth() const { return m_depth; }

    /// Takes the ore of the mine on screen.
    void showOre();

protected:
    void onCreate() override;

private:
    void addSky(const model::FieldRow& row);
    void addHills(const model::FieldRow& row);
    void addTopsoil();
    void addRock(const model::FieldRow& row);
    void addClouds();

    SceneSection& m_surface;
    double m_depth = 0;
    Sprite* m_sky = nullptr;
    DisplayObject* m_barn = nullptr;
    std::vector<BlockBackground*> m_blocks;
};

} // namespace ruvid::mine
