/*
 * Builds one block of rock from its layout row, back to front: colour and grain, fossil, ore, then
 * the band of hard rock. The row's level sets both the height of the block and how densely the ore
 * lies. The lumps are placed at once but stay unseen until `setBackground` gives them a picture.
 */
#include "mine/scene/BlockBackground.hpp"

#include "engine/display/Image.hpp"
#include "mine/scene/OreScatter.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"

#include <cstdlib>

namespace ruvid::mine {

using model::FieldRow;

namespace {

constexpr int densestLevel = 5;
constexpr double blockHeight = 2000;
constexpr double densestBlockHeight = 2200;

/// How far a band of hard rock reaches into the blocks above and below it.
constexpr double bandReach = 95;

constexpr int strata = 4;

struct Fossil {
    int rowId;
    std::string_view picture;
    Point position;
};

constexpr std::array fossils{Fossil{5, "bone1", {100, 1100}}, Fossil{6, "bone2", {200, 1200}}};

/// Each cell of a grid holds one lump of ore.
struct Grid {
    int columns;
    int rows;
};

// Indexed by density: 0 gives no lumps, 3 gives 3 * 5 = 15. A density used in the table below
// needs an entry here.
constexpr std::array<Grid, 8> gridOfDensity{
    {{0, 0}, {1, 3}, {2, 3}, {3, 5}, {4, 6}, {6, 10}, {12, 20}, {25, 40}}};

/// For each level of rock, the densities of lumps at full size, at half size, at a third and so on.
constexpr int lumpSizes = 5;
// Level 1 has 3 lumps at a third, 15 at a quarter and 60 at a fifth of full size.
constexpr std::array<std::array<int, lumpSizes>, densestLevel> densitiesOfLevel{{
    {0, 0, 1, 3, 5},
    {0, 0, 3, 4, 5},
    {1, 2, 2, 3, 5},
    {2, 3, 3, 4, 6},
    {3, 4, 4, 5, 7},
}};

} // namespace

// The extent takes in the reach of the band, which starts above the block's own top; without that
// the band would vanish while still partly in view.
BlockBackground::BlockBackground(const FieldRow& row)
    : SceneSection(Rect(0, 0, layout::sceneWidth, heightOf(row)).inflated(bandReach)) {
    addStrata(row);
    addFossil(row);
    addOre(row);
    if (!row.hardicon.empty())
        addAt<Image>({0, -bandReach}, art::scene(row.hardicon));
}

double BlockBackground::heightOf(const FieldRow& row) {
    return row.level == densestLevel ? densestBlockHeight : blockHeight;
}

// Needs no block, so the fossil's picture can be asked for before the scene is built.
std::string_view BlockBackground::fossilOf(const FieldRow& row) {
    const auto fossil = std::ranges::find(fossils, row.id, &Fossil::rowId);
    return fossil != fossils.end() ? fossil->picture : "";
}

void BlockBackground::setBackground() {
    m_ore->showOre();
}

void BlockBackground::addStrata(const FieldRow& row) {
    add<Quad>(layout::sceneWidth, heightOf(row), row.color);

    const Size stratum{layout::sceneWidth, heightOf(row) / strata};
    for (int index = 0; index < strata; ++index) {
        auto& grain = addAt<Image>({0, stratum.height * index}, art::scene("rockGrain"));
        grain.setSize(stratum);
        // Every other stratum is mirrored to break up the repetition. Flipping turns the image to
        // the left of its x, so it is moved right by its full width.
        if (index % 2 == 1) {
            grain.setScaleX(-grain.scaleX());
            grain.setX(stratum.width);
        }
    }
}

void BlockBackground::addFossil(const FieldRow& row) {
    for (const Fossil& fossil : fossils)
        if (fossil.rowId == row.id)
            addAt<Image>(fossil.position, art::scene(fossil.picture));
}

void BlockBackground::addOre(const FieldRow& row) {
    m_ore = &add<OreScatter>();
    // Levels outside 1 to 5 take the nearest row of the table.
    const auto& densities = densitiesOfLevel[std::clamp(row.level, 1, densestLevel) - 1];
    // Runs from the smallest lumps to the largest, as later ones lie on top.
    for (int size = lumpSizes; size > 0; --size) {
        const auto [columns, rows] = gridOfDensity[densities[size - 1]];
        for (int index = 0; index < columns * rows; ++index) {
            // Worked out inside the loop, where an empty grid never gets, so there is no division
            // by zero. The ore keeps clear of both bands: in a block of 2000 it spans 95 to 1905.
            const Size cell{layout::sceneWidth / columns, (heightOf(row) - 2 * bandReach) / rows};
            const auto [line, column] = std::div(index, columns);
            const Point corner{cell.width * column, bandReach + cell.height * line};
            m_ore->scatter({corner, cell}, 1.0 / size);
        }
    }
}

} // namespace ruvid::mine
