#pragma once

#include "engine/controls/ImageLoader.hpp"

namespace ruvid::ui {

/// One of an alert's buttons. Without a label it has the usual one.
struct AlertAnswer {
    std::string label;
    Callback<> callBack;
};

struct AlertOptions {
    AlertAnswer accept;
    AlertAnswer refuse;
    bool hasRefuse = true;
    /// An alert with an id offers a check box, by which the player can do without it from then on.
    std::optional<int> alertID;
    /// Which of the two boxes shows it: 0 for the first, anything else for the second.
    int windowType = 0;
};

struct AlertData {
    /// It may hold markup.
    std::string message;
    AlertOptions options;
};

/// What a bubble shows: a text, a picture, or both.
struct BubbleContent {
    std::string text;
    ImageSource icon;
};

struct BubbleOptions {
    int size = 22;
    /// Without these, what the default format says.
    std::optional<bool> bold;
    std::optional<Color> color;
    /// Whether it pops before it rises.
    bool isCrit = true;
    /// How far it rises.
    int range = 100;
    /// Stretches all of its times.
    double durationRate = 1;
    /// How far below the top of its target it starts; without one, three tenths of the target's height.
    std::optional<int> offsetY;
};

} // namespace ruvid::ui
