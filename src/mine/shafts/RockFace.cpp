#include "mine/shafts/RockFace.hpp"

#include "engine/display/Image.hpp"
#include "mine/scene/SceneArt.hpp"

namespace ruvid::mine {

namespace {

/// Where the middle of a lump may lie, so that all of it is in the rock.
constexpr Rect seam{155, 50, 185, 155};

constexpr int shaftsPerGrade = 5;
constexpr int fewestLumps = 9;
constexpr int extraLumpsPerGrade = 2;

/// Two lumps have the full size of their grade, and the others dwindle.
constexpr int fullSizeLumps = 2;
constexpr double firstGradeScale = 0.4;
constexpr double scaleStep = 0.05;
constexpr double smallestScale = 0.22;

} // namespace

RockFace::RockFace(int shaftIndex) {
    add<Image>(art::scene("sand1"));
    m_ore = &add<OreScatter>();

    const int grade = shaftIndex / shaftsPerGrade;
    for (int lump = 0; lump < fewestLumps + extraLumpsPerGrade * grade; ++lump) {
        const int dwindled = std::max(lump + 1 - fullSizeLumps, 0);
        m_ore->scatter(seam, std::max(firstGradeScale + scaleStep * (grade - dwindled), smallestScale));
    }
}

} // namespace ruvid::mine
