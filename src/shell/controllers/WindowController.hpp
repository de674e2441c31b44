#pragma once

#include "framework/system/Controller.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::shell {

/// Registers the windows. Each is made when it is first opened.
class WindowController : public Controller {
protected:
    void initController() override;

    /// Every window is modal, and a touch beside it leaves it open unless it asks for that itself.
    static void registWindow(WindowType id, ui::ViewContent window, bool singleShow = false);

    template <typename View>
    static void registWindow(WindowType id, bool singleShow = false) {
        registWindow(id, ui::ViewContent::of<View>(), singleShow);
    }

    /// Registers windows as the tabs of one, which loads the texture group of that name if one is given.
    static void registWindowGroup(WindowType id, std::vector<WindowType> windows,
                                  std::string_view textureSource = {},
                                  std::optional<ui::ResourceName> textureID = {});
    static void registFlatWindowGroup(WindowType id, std::vector<WindowType> windows,
                                      std::string_view textureSource = {},
                                      std::optional<ui::ResourceName> textureID = {});
};

} // namespace ruvid::shell
