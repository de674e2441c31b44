/*
 * Opening builds a new pop-up on the stage with an invisible quad behind a `ChoiceList`, which
 * works on copies of the texts and the selection. A tap on a row comes back through `choose`, a
 * tap beside the list through `close`. The pop-up exists only while the picker is open, so
 * `m_popUp` also serves as the open state.
 */
#include "engine/controls/lists/PickerList.hpp"

#include "engine/controls/lists/List.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

#include <utility>

namespace ruvid::engine {

namespace {

constexpr std::size_t mostRowsInView = 6;
constexpr Color rowColor = 0x262626;
constexpr Color selectedRowColor = 0x505050;

/// The list that drops down: a row like the picker's button for each text.
class ChoiceList : public List {
public:
    // Ten texts and a button 40 high give a view of 6 * 40 = 240, and the rest scrolls. The base
    // is initialized before the members, so `items.size()` is read before the texts are moved
    // away.
    ChoiceList(const Button& model, std::vector<std::string> items, std::optional<int> selected)
        : List({model.width(), model.height() * std::min(items.size(), mostRowsInView)}, ListLayout::Vertical,
               0),
          m_items(std::move(items)),
          m_rowSize(model.size()),
          m_format(model.labelFormat()) {
        // The count must come first, since `setSelectedIndex` turns an index beyond it into none.
        setItemCount(static_cast<int>(m_items.size()));
        setSelectedIndex(selected);
    }

private:
    std::shared_ptr<ListRow> makeRow() override {
        auto row = make<ListRow>();
        row->setSkin(Button::Skin::Default, make<Quad>(m_rowSize, rowColor));
        row->setSkin(Button::Skin::Selected, make<Quad>(m_rowSize, selectedRowColor));
        row->setLabelFormat(m_format);
        return row;
    }

    void fillRow(ListRow& row) override { row.setLabel(m_items[row.index()]); }

    std::vector<std::string> m_items;
    Size m_rowSize;
    TextFormat m_format;
};

} // namespace

PickerList::PickerList(std::vector<std::string> items) : m_button(add<Button>()) {
    m_button.addStyleName(buttonStyle);
    m_button.triggered.connect({this, &PickerList::open});
    setItems(std::move(items));
}

void PickerList::setItems(std::vector<std::string> items) {
    // An open list holds a copy of the old texts, so it must not stay.
    close();
    m_items = std::move(items);
    setSelectedIndex(0);
}

void PickerList::setSelectedIndex(std::optional<int> index) {
    if (index < 0 || index >= std::ssize(m_items))
        index.reset();
    // Set even if the index stays the same, because `setItems` may have put another text there.
    // `changed` below follows the index alone.
    m_button.setLabel(index ? m_items[*index] : "");
    if (std::exchange(m_selectedIndex, index) != index)
        changed.emit();
}

void PickerList::open() {
    if (isOpen() || m_items.empty())
        return;
    m_button.setSelected(true);

    // It lies on the stage itself, so that no window covers it and no scroller clips it.
    m_popUp = shared(stage()->add<Sprite>());
    // Added before the list and therefore beneath it, so it gets only the taps that miss the list.
    Quad& surroundings = m_popUp->add<Quad>(stage()->stageSize());
    surroundings.setAlpha(0);
    surroundings.tapped.connect({this, &PickerList::close});

    const Rect anchor = m_button.globalBounds();
    auto& list = m_popUp->add<ChoiceList>(m_button, m_items, m_selectedIndex);
    // On the stage the list no longer inherits the scale of the picker's parents, so it is given
    // here.
    list.setScale(globalTransform().a);
    // With the button's bottom at 500, a list 200 high and a stage 640 high, 700 does not fit and
    // the list goes above the button.
    const bool fitsBelow = anchor.bottom() + list.height() <= stage()->stageSize().height;
    list.setPosition(anchor.x, fitsBelow ? anchor.bottom() : anchor.y - list.height());
    list.scrollToDisplayIndex(m_selectedIndex.value_or(0));
    list.rowTapped.connect({this, &PickerList::choose});
}

void PickerList::close() {
    m_button.setSelected(false);
    // The member is emptied before the removal, so the picker already counts as closed while the
    // pop-up leaves the stage.
    if (const auto popUp = std::exchange(m_popUp, nullptr))
        popUp->removeFromParent();
}

void PickerList::choose(int index) {
    // Closed first, so that handlers of `changed` find the picker closed and may open or refill
    // it.
    close();
    setSelectedIndex(index);
}

} // namespace ruvid::engine
