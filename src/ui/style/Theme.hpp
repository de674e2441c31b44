#pragma once

/// The tables behind `StyleManager`: which font, size and colour a text style has, and which skins a control.
namespace ruvid::ui {

class StyleWather;

/// Scripts differ in how large they must be to be read, and in how long their words are.
struct LanguageSizes {
    /// Added to the size of every text style.
    double textAdjustment = 0;
    double buttonLabel = 30;
};

[[nodiscard]] LanguageSizes languageSizes();

void registerTextStyles(StyleWather& watcher);
void registerControlStyles(StyleWather& watcher);

} // namespace ruvid::ui
