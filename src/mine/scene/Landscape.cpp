/*
 * Stacks the scenery from top to bottom in the order of the rows, with `m_depth` as the running
 * height at which the next part goes. The final value is the height of the scene. Clouds follow
 * later, once their configuration has loaded, and the ore is given its picture by `showOre`.
 */
#include "mine/scene/Landscape.hpp"

#include "engine/display/Image.hpp"
#include "mine/scene/BlockBackground.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/scene/SceneSection.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/world/WorldModelLocator.hpp"
#include "widgets/FishItem.hpp"

namespace ruvid::mine {

using model::FieldRow;

namespace {

constexpr Point barnPosition{765, 604};
constexpr double topsoilDepth = 500;

/// The sky, the hills and the topsoil: all that lies above the rock.
constexpr Rect surfaceExtent{0, 0, layout::sceneWidth, layout::surface + topsoilDepth};

} // namespace

// The surface section is added first, so the blocks of rock come after it and their upper bands
// can lie over the topsoil.
Landscape::Landscape(std::span<const FieldRow> rows) : m_surface(add<SceneSection>(surfaceExtent)) {
    for (const FieldRow& row : rows) {
        switch (row.type) {
        case FieldRow::Type::FarBackground:
            addSky(row);
            break;
        case FieldRow::Type::NearBackground:
            addHills(row);
            break;
        case FieldRow::Type::Ground:
            addTopsoil();
            break;
        case FieldRow::Type::Rock:
            addRock(row);
            break;
        }
    }
}

// Static, so that the pictures can be loaded before a landscape is built: the constructor already
// asks for them. Rows without a picture are left out.
std::vector<std::string> Landscape::backdropsOf(std::span<const FieldRow> rows) {
    std::vector<std::string> pictures;
    for (const FieldRow& row : rows) {
        const std::string_view picture =
            row.type == FieldRow::Type::Rock ? BlockBackground::fossilOf(row) : row.bg;
        if (!picture.empty())
            pictures.emplace_back(picture);
    }
    return pictures;
}

void Landscape::onCreate() {
    // Clouds are children of the sky's sprite, so without a sky row there is nothing to load.
    if (m_sky)
        WorldModelLocator::instance().loadConfigs({this, &Landscape::addClouds});
}

void Landscape::showOre() {
    std::ranges::for_each(m_blocks, &BlockBackground::setBackground);
}

void Landscape::addSky(const FieldRow& row) {
    m_surface.addAt<Image>({0, m_depth}, art::scene(row.bg));
    // An empty layer just in front of the sky. Hills from later rows cover it, so the clouds pass
    // behind them. The depth stays as it is, since the hills share the sky's space.
    m_sky = &m_surface.addAt<Sprite>({0, m_depth});
}

void Landscape::addHills(const FieldRow& row) {
    m_surface.addAt<Image>({0, row.y}, art::scene(row.bg));
    // The barn is added once, with the first row of hills.
    if (!m_barn)
        m_barn = &m_surface.addAt<Image>(barnPosition, art::scene("building1"));
    m_depth += layout::surface;
}

void Landscape::addTopsoil() {
    m_surface.addAt<Image>({layout::shaftLeft, m_depth}, art::scene("earth1"));
    m_depth += topsoilDepth;
}

void Landscape::addRock(const FieldRow& row) {
    m_blocks.push_back(&addAt<BlockBackground>({0, m_depth}, row));
    // Hills, topsoil and blocks of level 1 and level 5 add up to 1140 + 500 + 2000 + 2200 = 5840.
    m_depth += BlockBackground::heightOf(row);
}

void Landscape::addClouds() {
    // For field "2" this picks the rows whose scene is "field2".
    const std::string scene = "field" + LoginModelLocator::instance().lastFieldID;
    for (const model::FishRow& row : WorldModelLocator::instance().fishList())
        if (row.scene == scene)
            m_sky->add<widgets::FishItem>(row, *GameWorldModelLocator::instance().resource).play();
}

} // namespace ruvid::mine
