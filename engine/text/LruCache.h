#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

// A least-recently-used cache of shared values, bounded by entry count and by a total cost (bytes).
// Evicted values stay alive for whoever still holds them.
template <class Value> class LruCache {
public:
    LruCache(std::size_t maxEntries, std::size_t maxCost) : _maxEntries(maxEntries), _maxCost(maxCost) {}

    std::shared_ptr<Value> Find(const std::string& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, found->second);
        return found->second->value;
    }

    // A value that alone costs more than the bound is not kept (nor an older value of its key).
    void Put(const std::string& key, std::shared_ptr<Value> value, std::size_t cost = 0) {
        if (const auto found = _index.find(key); found != _index.end()) {
            _cost -= found->second->cost;
            _order.erase(found->second);
            _index.erase(found);
        }
        if (cost > _maxCost || _maxEntries == 0) return;
        _order.push_front({key, std::move(value), cost});
        _index.emplace(key, _order.begin());
        _cost += cost;
        while (_order.size() > _maxEntries || _cost > _maxCost) {
            _cost -= _order.back().cost;
            _index.erase(_order.back().key);
            _order.pop_back();
        }
    }

    void Clear() {
        _order.clear();
        _index.clear();
        _cost = 0;
    }
    std::size_t Size() const { return _order.size(); }
    std::size_t Cost() const { return _cost; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<Value> value;
        std::size_t cost;
    };
    std::size_t _maxEntries, _maxCost, _cost = 0;
    std::list<Entry> _order;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> _index;
};

} // namespace engine
