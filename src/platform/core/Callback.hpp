#pragma once

#include "platform/core/Owner.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>

namespace ruvid::platform {

namespace detail {

/// The greatest number of leading `Arguments`, a tuple, that `Function` takes; -1 when no number fits.
template <typename Function, typename Arguments, std::size_t... Index>
consteval int arity(std::index_sequence<Index...>) {
    if constexpr (std::is_invocable_v<Function&, std::tuple_element_t<Index, Arguments>...>)
        return sizeof...(Index);
    else if constexpr (sizeof...(Index) == 0)
        return -1;
    else
        return arity<Function, Arguments>(std::make_index_sequence<sizeof...(Index) - 1>{});
}

template <typename Function, typename... Args>
inline constexpr int arityOf = arity<Function, std::tuple<Args...>>(std::index_sequence_for<Args...>{});

template <typename Function, typename... Args>
concept TakesLeading = (arityOf<Function, Args...> >= 0);

/// Calls `function` with as many of the arguments as it takes.
template <typename Result, typename Function, typename... Args>
Result invokeLeading(Function& function, Args&&... args) {
    constexpr std::size_t count = arityOf<Function, Args...>;
    if constexpr (count == sizeof...(Args)) {
        return static_cast<Result>(std::invoke(function, std::forward<Args>(args)...));
    } else {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>, [[maybe_unused]] auto all) {
            return static_cast<Result>(std::invoke(function, std::get<Index>(std::move(all))...));
        }
        (std::make_index_sequence<count>{}, std::forward_as_tuple(std::forward<Args>(args)...));
    }
}

/// The part of a callback that does not depend on its signature: whom it calls, and whether they still live.
class CallbackTarget {
public:
    CallbackTarget();
    CallbackTarget(const CallbackTarget&);
    CallbackTarget(CallbackTarget&&) noexcept;
    CallbackTarget& operator=(const CallbackTarget&);
    CallbackTarget& operator=(CallbackTarget&&) noexcept;
    ~CallbackTarget();

    bool operator==(const CallbackTarget& other) const;

    /// False when the callback is empty or its owner has died.
    explicit operator bool() const { return m_thunk && (!m_owner || !m_lifetime.expired()); }

    [[nodiscard]] const Owner* owner() const { return m_owner; }

protected:
    /// Room for a pointer to a function or to a member function.
    using Address = std::array<std::uintptr_t, 2>;

    void belongTo(const Owner& owner);

    /// Null for an owner that is not held by `shared_ptr`: nothing can keep that one alive.
    [[nodiscard]] std::shared_ptr<const Owner> sharedOwner() const;

    template <typename Pointer>
    void storeAddress(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_address);
        std::memcpy(m_address.data(), &pointer, sizeof pointer);
    }

    template <typename Pointer>
    [[nodiscard]] Pointer address() const {
        Pointer pointer;
        std::memcpy(&pointer, m_address.data(), sizeof pointer);
        return pointer;
    }

    void (*m_thunk)() = nullptr;
    const Owner* m_owner = nullptr;
    std::weak_ptr<const void> m_lifetime;
    std::shared_ptr<void> m_closure;
    Address m_address{};
};

} // namespace detail

template <typename Signature = void()>
class Callback;

/// The one way to say "call me back". Calling a callback that is empty, or whose owner has died, does
/// nothing.
///
///     loop.post({this, &Shaft::deposit});                // equal to any other of this object and function
///     loop.post({this, [this, floor] { stopAt(floor); }}); // equal only to its copies
///     loop.post([] { ... });                             // no owner, so it must capture nothing that can
///     die
///
/// The function may leave out trailing arguments that it does not need. Copying allocates nothing.
template <typename Result, typename... Args>
class Callback<Result(Args...)> : public detail::CallbackTarget {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> Object, typename Method>
    requires std::is_member_function_pointer_v<Method> && detail::TakesLeading<Method, Object*, Args...>
    Callback(Object* owner, Method method) {
        belongTo(*owner);
        storeAddress(method);
        setThunk([](const Callback& self, Args... args) {
            auto* object = static_cast<Object*>(const_cast<Owner*>(self.m_owner));
            auto member = self.template address<Method>();
            return detail::invokeLeading<Result>(member, object, std::forward<Args>(args)...);
        });
    }

    template <detail::TakesLeading<Args...> Function>
    Callback(const Owner* owner, Function function) requires(!std::is_member_pointer_v<Function>) {
        belongTo(*owner);
        hold(std::move(function));
    }

    template <typename Function>
    requires(!std::same_as<Function, Callback>) && detail::TakesLeading<Function, Args...> Callback(
                                                       Function function) {
        hold(std::move(function));
    }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto keepAlive = sharedOwner();
        return reinterpret_cast<Thunk>(m_thunk)(*this, std::forward<Args>(args)...);
    }

private:
    template <typename...>
    friend class Signal;

    using Thunk = Result (*)(const Callback&, Args...);

    explicit Callback(const CallbackTarget& target) : CallbackTarget(target) {}

    void setThunk(Thunk thunk) { m_thunk = reinterpret_cast<void (*)()>(thunk); }

    template <typename Function>
    void hold(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            storeAddress(function);
            setThunk([](const Callback& self, Args... args) {
                auto pointer = self.template address<Function>();
                return detail::invokeLeading<Result>(pointer, std::forward<Args>(args)...);
            });
        } else {
            // One type of control block for all closures keeps compile times down.
            m_closure = std::shared_ptr<void>(
                static_cast<void*>(new Function(std::move(function))),
                +[](void* closure) { delete static_cast<Function*>(closure); });
            setThunk([](const Callback& self, Args... args) {
                // The function may overwrite the very callback that holds it.
                const auto closure = self.m_closure;
                return detail::invokeLeading<Result>(*static_cast<Function*>(closure.get()),
                                                     std::forward<Args>(args)...);
            });
        }
    }
};

} // namespace ruvid::platform

namespace ruvid {
using platform::Callback;
}
