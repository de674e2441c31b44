#include "model/save/MineRules.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"

namespace ruvid::model {

namespace {

/// Every mine has the shafts of this region.
constexpr int shaftTableRegion = 1;

} // namespace

std::optional<std::string_view> whyUnplayable(const MineState& mine) {
    if (!mine.hasValidLevels())
        return "impossible levels";
    // Every shaft becomes a row of the mine's view, whose cost grows faster than their number: a list of
    // thousands holds the start for minutes.
    if (config::MetadataManager::instance().isLoaded() &&
        !config::RuvidMetadataManager::instance().getMineShaft(shaftTableRegion, mine.shaftCount()))
        return "more shafts than a mine can have";
    return std::nullopt;
}

} // namespace ruvid::model
