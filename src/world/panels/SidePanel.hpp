#pragma once

#include "ui/controls/GList.hpp"
#include "world/OutsideTouch.hpp"

namespace ruvid::world {

/// A drawer with a list in it, as tall as the screen, at one edge of the world map. Closed, only its tab
/// shows. The tab slides it in and out; its close button and any touch outside slide it out.
class SidePanel : public Sprite {
public:
    enum class Edge { Left, Right };

    static constexpr double rowWidth = 325;

    [[nodiscard]] bool isOpen() const { return m_isOpen; }

protected:
    /// `caption` stands on the tab, whose skins are named `tabSkin`, and above the list.
    SidePanel(Edge edge, std::string_view tabSkin, std::string_view caption);

    /// Gives the panel its list, whose rows are made from `rowArguments`. These must outlive it.
    template <typename Row, typename... Args>
    GList<Row>& addList(Args&... rowArguments) {
        const Rect area = listArea();
        return m_body.addAt<GList<Row>>(area.origin(), area.size(), ListOptions{.gap = rowGap},
                                        [&rowArguments...] { return make<Row>(rowArguments...); });
    }

    /// Fills the list, at each opening.
    virtual void setList() = 0;

private:
    static constexpr double rowGap = 10;

    void addFrame();
    void addHeader(std::string_view caption);
    void addTab(std::string_view skin, std::string_view caption);

    /// Measures are those of a panel at the left edge. This gives the place of a part at this panel's edge.
    [[nodiscard]] Rect mirrored(Rect area) const;
    [[nodiscard]] double restingX() const;
    [[nodiscard]] Rect listArea() const;

    void openHandler() { doOpen(!m_isOpen); }
    void closeDialog() { doOpen(false); }
    void doOpen(bool open);
    void openEndHandler();

    Edge m_edge;
    double m_height;
    bool m_isOpen = false;
    Sprite& m_content = add<Sprite>();
    /// All of the content but the tab.
    Sprite& m_body = m_content.add<Sprite>();
    OutsideTouch m_outsideTouch{*this, {this, &SidePanel::closeDialog}};
};

} // namespace ruvid::world
