/*
 * Turns the XML files of the mine layout and of the moving decorations into typed rows. Both kinds
 * share readRows, which applies one reader function to each element and gives an empty list when
 * there is nothing to read. The two loaders differ in what they make of that: an empty layout is
 * an error, while empty decorations are passed on.
 */
#include "model/world/SceneFiles.hpp"

#include "framework/number/NumberText.hpp"
#include "platform/core/StartError.hpp"
#include "platform/network/Address.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/files/XML2Object.hpp"
#include "ui/resources/ResourcePath.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace ruvid::model {

namespace {

// An attribute that does not parse as a number counts as `otherwise`, so one bad value does not
// cost the whole row.
double number(const XmlValue& row, std::string_view name, double otherwise = 0) {
    return parseNumber(row.text(name)).value_or(otherwise);
}

/// The files write "null" for none.
std::string pictureName(const XmlValue& row, std::string_view name) {
    const std::string text = row.text(name);
    return text == "null" ? "" : text;
}

FieldRow readField(const XmlValue& row) {
    // The colour is read as hexadecimal, so "ff8000" becomes 0xFF8000, and text that is not
    // hexadecimal gives 0. The type number is cast without a check and may match none of the
    // enumerators.
    return {.id = parseInt(row.text("id")),
            .name = row.text("name"),
            .type = static_cast<FieldRow::Type>(parseInt(row.text("type"))),
            .color = static_cast<Color>(std::strtoul(row.text("color").c_str(), nullptr, 16)),
            .bg = pictureName(row, "bg"),
            .hardicon = pictureName(row, "hardicon"),
            .level = parseInt(row.text("level")),
            .y = number(row, "y")};
}

FishRow readFish(const XmlValue& row) {
    // Scale falls back to 1, since 0 would shrink the picture to nothing. The two flags are set by
    // "1" alone; "true" counts as false.
    return {.id = parseInt(row.text("id")),
            .scene = row.text("scene"),
            .intro = row.text("intro"),
            .from = {number(row, "x1"), number(row, "y1")},
            .to = {number(row, "x2"), number(row, "y2")},
            .scale = number(row, "scale", 1),
            .rotation = number(row, "rotation"),
            .playback = row.text("playback") == "1",
            .time = Seconds(number(row, "time")),
            .fadeend = row.text("fadeend") == "1"};
}

template <typename Row>
std::vector<Row> readRows(const ui::XmlPtr& xml, std::string_view root, std::string_view name,
                          Row (*read)(const XmlValue&)) {
    std::vector<Row> rows;
    // A null document and one without the expected list both end as no rows, so callers cannot
    // tell the two apart.
    if (const auto elements = xml ? XML2Object::getListObject(*xml, root, name) : std::nullopt)
        std::ranges::transform(*elements, std::back_inserter(rows), read);
    return rows;
}

} // namespace

std::vector<FieldRow> fieldRowsOf(const ui::XmlPtr& xml) {
    return readRows(xml, "fields", "field", readField);
}

std::vector<FishRow> fishRowsOf(const ui::XmlPtr& xml) {
    return readRows(xml, "fishes", "fish", readFish);
}

void loadFieldRows(const std::string& sceneNumber, Callback<void(std::vector<FieldRow>)> onLoaded) {
    const std::string address = ui::ResourcePath::getFieldDataPath(sceneNumber);
    // The address is captured by value because the error below still needs it when the load
    // finishes.
    LoaderUtil::loadXml(address, largestSceneFile, [address, onLoaded](const ui::XmlPtr& xml) {
        auto rows = fieldRowsOf(xml);
        // A layout that parses but has no rows ends here too, so onLoaded never receives an empty
        // list.
        if (rows.empty())
            throw platform::StartError(platform::localPath(address).value_or(address),
                                       "the layout of the mine is missing or damaged");
        onLoaded(std::move(rows));
    });
}

// An empty list is handed on as well, because WorldModelLocator::onLoaded needs this call to leave
// its loading state.
void loadFishRows(Callback<void(std::vector<FishRow>)> onLoaded) {
    LoaderUtil::loadXml(ui::ResourcePath::getWorldConfigPath("fish"), largestSceneFile,
                        [onLoaded](const ui::XmlPtr& xml) { onLoaded(fishRowsOf(xml)); });
}

} // namespace ruvid::model
