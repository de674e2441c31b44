#pragma once

#include "platform/core/Callback.hpp"

namespace ruvid::ui {

class Window;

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

/// A window's data on its way through the navigators, which need not know its type. It may be empty.
class WindowData {
public:
    WindowData() = default;
    WindowData(std::nullptr_t) {}

    template <typename Data>
    requires std::is_class_v<Data> &&(!std::same_as<Data, WindowData>)WindowData(Data data)
        : m_deliver([data = std::move(data)](Owner& window) {
              auto* receiver = dynamic_cast<Receives<Data>*>(&window);
              if (receiver)
                  receiver->setData(data);
              return receiver != nullptr;
          }) {}

    explicit operator bool() const { return bool(m_deliver); }

    /// Throws `std::logic_error` when the window does not receive this kind of data.
    void deliverTo(Window& window) const;

private:
    Callback<bool(Owner&)> m_deliver;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::Receives;
}
