#pragma once

#include "platform/core/Callback.hpp"
#include "platform/graphics/Geometry.hpp"

namespace ruvid::ui {

class Window;
class WindowData;

/// Makes a window class one that is opened with a `Data`: a plain struct, which openers and the window share
/// without knowing each other.
///
///     class UpgradeWindow : public DialogFlat, public Receives<StationId> { ... vars().type ... };
///     WindowManager::showWindow(WindowType::WINDOW_UPGRADE, StationId::elevator());
///
/// A struct whose fields persist between openings makes them optional, and fills in those that were left out
/// in a member `void keepFrom(const Data& earlier)`.
template <typename Data>
class Receives {
public:
    /// The data given last. It stays after the window has closed, and through an opening without any.
    [[nodiscard]] const Data& vars() const { return m_vars; }

    void setData(Data data) {
        if constexpr (requires { data.keepFrom(m_vars); })
            data.keepFrom(m_vars);
        m_vars = std::move(data);
        onData();
    }

protected:
    virtual ~Receives() = default;

    /// New data has arrived: after `initialize` and before `onOpen`, or while the window is open.
    virtual void onData() {}

private:
    Data m_vars{};
};

/// What a window can be opened with: any class but the envelope itself.
template <typename Data>
concept WindowInput = std::is_class_v<Data> && !std::same_as<Data, WindowData>;

/// A window's data on its way through the navigators, which need not know its type. It may be empty.
class WindowData {
public:
    WindowData() = default;
    WindowData(std::nullptr_t) {}

    template <WindowInput Data>
    WindowData(Data data)
        : m_position(positionIn(data)), m_deliver([data = std::move(data)](Owner& window) {
              auto* receiver = dynamic_cast<Receives<Data>*>(&window);
              if (receiver)
                  receiver->setData(data);
              return receiver != nullptr;
          }) {}

    explicit operator bool() const { return bool(m_deliver); }

    /// Where the opener wants the window in place of its alignment: the data's own `position`, if it has one.
    [[nodiscard]] std::optional<Point> position() const { return m_position; }

    /// Throws `std::logic_error` when the window does not receive this kind of data.
    void deliverTo(Window& window) const;

private:
    static std::optional<Point> positionIn(const auto& data) {
        if constexpr (requires { std::optional<Point>(data.position); })
            return data.position;
        else
            return std::nullopt;
    }

    std::optional<Point> m_position;
    Callback<bool(Owner&)> m_deliver;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::Receives;
}
