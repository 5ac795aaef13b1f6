#pragma once
// The handler a number property runs with a new value before it stores it (OnSet): any callable
// taking a pointer to the value, which it may change. Two pointers wide, and a handler that
// captures no more than one pointer (a model's "[this]") is held in place; a larger one lives on
// the heap. A std::function took 32 bytes of every such property of every object, set or not,
// and a loaded store holds millions of them, almost none with a handler.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Datacore {

template <class T>
class TSetHandler {
public:
    TSetHandler() noexcept = default;
    TSetHandler(std::nullptr_t) noexcept {}
    TSetHandler(const TSetHandler&) = delete;
    TSetHandler& operator=(const TSetHandler&) = delete;
    ~TSetHandler() { Reset(); }

    TSetHandler& operator=(std::nullptr_t) noexcept
    {
        Reset();
        return *this;
    }

    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, TSetHandler> && !std::is_same_v<Fn, std::nullptr_t> &&
                                       std::is_invocable_v<Fn&, T*>>>
    TSetHandler& operator=(F&& handler)
    {
        // A null function pointer (or an empty std::function) is no handler, as it was none
        // in a std::function.
        if constexpr (std::is_constructible_v<bool, const Fn&>) {
            if (!static_cast<bool>(handler))
                return *this = nullptr;
        }
        if constexpr (FitsInPlace<Fn>) {
            Reset();
            ::new (static_cast<void*>(&FState)) Fn(std::forward<F>(handler));
            FManage = &ManageInPlace<Fn>;
        } else {
            // Made before the old one goes, so a failure leaves the handler as it was.
            void* made = new Fn(std::forward<F>(handler));
            Reset();
            FState.Pointer = made;
            FManage = &ManageOnHeap<Fn>;
        }
        return *this;
    }

    explicit operator bool() const noexcept { return FManage != nullptr; }

    // Runs the handler; there must be one.
    void operator()(T* value) const { FManage(Run, const_cast<TState&>(FState), value); }

private:
    enum TOperation { Run, Drop };
    union TState {
        void* Pointer = nullptr;
        alignas(void*) unsigned char Bytes[sizeof(void*)];
    };
    using TManage = void (*)(TOperation, TState&, T*);

    template <class Fn>
    static constexpr bool FitsInPlace = sizeof(Fn) <= sizeof(TState) && alignof(Fn) <= alignof(TState) &&
                                        std::is_trivially_copyable_v<Fn> && std::is_trivially_destructible_v<Fn>;

    template <class Fn>
    static void ManageInPlace(TOperation operation, TState& state, T* value)
    {
        if (operation == Run)
            (*std::launder(reinterpret_cast<Fn*>(&state)))(value);
    }

    template <class Fn>
    static void ManageOnHeap(TOperation operation, TState& state, T* value)
    {
        if (operation == Run)
            (*static_cast<Fn*>(state.Pointer))(value);
        else
            delete static_cast<Fn*>(state.Pointer);
    }

    void Reset() noexcept
    {
        if (FManage)
            FManage(Drop, FState, nullptr);
        FManage = nullptr;
        FState.Pointer = nullptr;
    }

    TManage FManage = nullptr;
    TState FState;
};

} // namespace Datacore
