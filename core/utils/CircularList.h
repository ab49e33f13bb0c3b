#pragma once
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace core::utils {

// A list with a cursor that wraps at both ends. The list operations forward to the items; the cursor is
// not moved by them, so after a removal it may point past the end until it is next set.
template <class T> class CircularList {
public:
    CircularList() = default;
    explicit CircularList(std::vector<T> items) : _list(std::move(items)) {}
    CircularList(std::initializer_list<T> items) : _list(items) {}

    int Index() const { return _index; }
    // At or past the end wraps to the first item, below zero to the last.
    void SetIndex(int value) {
        const int count = static_cast<int>(_list.size());
        if (value >= count)
            _index = 0;
        else if (value < 0)
            _index = count - 1;
        else
            _index = value;
    }

    // These three need a non-empty list.
    const T& GetCurrent() const {
        assert(!_list.empty() && "CircularList is empty");
        return _list[static_cast<std::size_t>(_index)];
    }
    const T& GetNext() {
        SetIndex(_index + 1);
        return GetCurrent();
    }
    const T& GetPrevios() {
        SetIndex(_index - 1);
        return GetCurrent();
    }

    std::size_t Count() const { return _list.size(); }
    bool Empty() const { return _list.empty(); }
    T& operator[](std::size_t i) { return _list[i]; }
    const T& operator[](std::size_t i) const { return _list[i]; }
    void Add(T item) { _list.push_back(std::move(item)); }
    void Insert(std::size_t at, T item) {
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    }
    bool Remove(const T& item) {
        for (auto it = _list.begin(); it != _list.end(); ++it)
            if (*it == item) {
                _list.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAt(std::size_t at) { _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(at)); }
    bool Contains(const T& item) const {
        for (const auto& x : _list)
            if (x == item) return true;
        return false;
    }
    void Clear() { _list.clear(); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() { return _list.begin(); }
    auto end() { return _list.end(); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
    int _index = 0;
};

} // namespace core::utils
