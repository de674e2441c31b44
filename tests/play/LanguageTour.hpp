#pragma once

#include "engine/display/SlicedImage.hpp"
#include "ui/dialogs/DialogFlat.hpp"
#include "ui/navigation/WindowManager.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace ruvid::test {

/// Plays `Base`'s windows in the language that is the test's parameter, which finds missing texts and
/// pictures, and leaves the screenshots to judge their looks by.
template <typename Base>
class LanguageTour : public Base, public testing::WithParamInterface<const char*> {
protected:
    LanguageTour() { this->setLanguage(GetParam()); }

    /// Lets what is on screen come to rest, checks that a frame of it keeps to the draw calls of one with a
    /// window open, and keeps its picture as "<language>-<name>".
    static void look(std::string_view name) {
        using namespace std::chrono_literals;
        constexpr int drawCallBudget = 25;
        Base::advance(0.5s);
        (void)Base::capture();
        EXPECT_LE(Base::display().lastFrame().drawCalls, drawCallBudget) << name;
        const auto id = WindowManager::currentWindow();
        auto* dialog = id ? dynamic_cast<DialogFlat*>(WindowManager::getWindow(*id)) : nullptr;
        if (dialog && !dialog->title().empty()) {
            EXPECT_TRUE(hasRibbon(*dialog)) << name << ": every title stands on a ribbon";
        }
        Base::screenshot(fmt::format("{}-{}", GetParam(), name));
    }

private:
    static bool hasRibbon(DialogFlat& dialog) {
        return std::ranges::any_of(Base::template findAll<SlicedImage>(&dialog),
                                   [](const SlicedImage* image) {
                                       return image->texture() && image->texture()->id() == "sc_bt_bj";
                                   });
    }
};

} // namespace ruvid::test
