#pragma once

#include "engine/display/Stage.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <limits>

namespace ruvid::ui {

/// The view that covers the start, until the mine has been drawn.
class IBootView {
public:
    virtual ~IBootView() = default;

    /// Takes the view down. It may be called more than once.
    virtual void destroy() = 0;
};

/// Fits the design area to the device. It decides how many device pixels a design unit takes, and so the size
/// of the layout by which every screen and window places itself.
class StageManager final : public Singleton<StageManager> {
public:
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    static void prepare(double designWidth, double designHeight, double minWidth = 0, double minHeight = 0,
                        double maxWidth = unlimited, double maxHeight = unlimited);

    /// Starts the display. From the loop it then makes a `Root`, puts the layers into it, measures the
    /// layout, and calls `onReady` once the application is active.
    template <std::derived_from<Sprite> Root = Sprite>
    static void startup(Callback<> onReady = {}) {
        instance().start([] { return make<Root>(); }, std::move(onReady));
    }

    /// A rectangle over the whole layout that catches every touch, and calls `onTouch` when one ends.
    [[nodiscard]] static std::shared_ptr<Sprite>
    createStageModalBlocker(Callback<> onTouch = {}, Color modalColor = 0x000000, double modalAlpha = 0.5);

    static Stage& nativeStage();
    static Stage& gpuStage();

    /// The parent of the layers, in design units. Null until the root has been made.
    static Sprite* gpuRoot() { return instance().m_gpuRoot.get(); }

    /// A container in design units on the native stage, above all the layers.
    static Sprite& naviteRoot() { return *instance().m_naviteRoot; }

    /// Device pixels to a design unit.
    static double scaleFactor() { return instance().m_scaleFactor; }

    /// The area that the game takes, in device pixels.
    static int fullScreenWidth() { return instance().m_fullScreenWidth; }
    static int fullScreenHeight() { return instance().m_fullScreenHeight; }

    /// The same area in design units.
    static int stageLayoutWidth() { return instance().m_layoutWidth; }
    static int stageLayoutHeight() { return instance().m_layoutHeight; }
    static Size stageLayoutSize() { return {stageLayoutWidth(), stageLayoutHeight()}; }
    static Rect stageLayoutBounds() { return Rect(stageLayoutSize()); }

    /// Puts an object, whose parent covers the layout, in the middle of it on whole units.
    static void centerInLayout(DisplayObject& object);

    /// Where the shell leaves its boot view for the mine screen to destroy. Null when there is none.
    static std::shared_ptr<IBootView> loading() { return instance().m_loading; }
    static void setLoading(std::shared_ptr<IBootView> view) { instance().m_loading = std::move(view); }

private:
    using RootFactory = Callback<std::shared_ptr<Sprite>()>;

    void start(RootFactory makeRoot, Callback<> onReady);
    void onRootCreated(std::shared_ptr<Sprite> root, Callback<> onReady);
    void onStageResize();
    void measureFullScreen();
    void measureLayout();
    void placeRoots() const;

    Size m_design{640, 960};
    Size m_minimum;
    Size m_maximum{unlimited, unlimited};
    std::shared_ptr<Sprite> m_gpuRoot;
    std::shared_ptr<Sprite> m_naviteRoot = make<Sprite>();
    std::shared_ptr<IBootView> m_loading;
    double m_scaleFactor = 1;
    int m_fullScreenWidth = 0;
    int m_fullScreenHeight = 0;
    int m_layoutWidth = 0;
    int m_layoutHeight = 0;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::StageManager;
}
