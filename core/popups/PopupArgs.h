#pragma once
#include <any>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace core {

// What a popup's close or confirm argument is.
using PopupAction = std::function<void()>;

// The arguments ShowPopup hands to the new popup's screen, kept by their exact type. The screen declares
// which types it takes (AbstractPopupScreen::AcceptArgument); nothing is looked up by name or reflection.
// A callable that takes nothing is stored as a PopupAction, so lambdas reach the screens' action points.
class PopupArgs {
public:
    PopupArgs() = default;
    template <class... T>
    requires(sizeof...(T) > 0 &&
             (!std::is_same_v<std::decay_t<T>, PopupArgs> && ...)) explicit PopupArgs(T&&... values) {
        (Add(std::forward<T>(values)), ...);
    }

    template <class T> PopupArgs& Add(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_invocable_r_v<void, V&> && !std::is_same_v<V, PopupAction>)
            _values.emplace_back(PopupAction(std::forward<T>(value)));
        else
            _values.emplace_back(V(std::forward<T>(value)));
        return *this;
    }

    bool Empty() const { return _values.empty(); }
    std::size_t Size() const { return _values.size(); }
    const std::vector<std::any>& Values() const { return _values; }

private:
    std::vector<std::any> _values;
};

} // namespace core
