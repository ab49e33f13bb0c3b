/*
 * Parses a bundle held in memory and hands out its entries by name. The bytes hold a magic, an
 * entry count, the index and then the data. Read checks the whole index before it returns a
 * bundle, and Find relies on those checks when it cuts spans from the stored bytes.
 */
#include "krt/assetbundles/AssetBundle.h"

#include <atomic>
#include <cstring>

namespace krt::assetbundles {
namespace {

// Reads little-endian integers from a span, refusing to pass its end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    bool Take(std::size_t count, std::span<const std::uint8_t>& out) {
        // _at never passes the size, so this subtraction cannot wrap, while _at + count could. On
        // failure neither _at nor out changes.
        if (_bytes.size() - _at < count) return false;
        out = _bytes.subspan(_at, count);
        _at += count;
        return true;
    }
    template <class T> bool Read(T& value) {
        std::span<const std::uint8_t> raw;
        if (!Take(sizeof(T), raw)) return false;
        value = 0;
        // The lowest byte comes first, whatever the machine's own order: 0x34 0x12 gives 0x1234.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | (static_cast<T>(raw[i]) << (8 * i)));
        return true;
    }
    std::size_t At() const { return _at; }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

} // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Read(std::vector<std::uint8_t> bytes, std::string& error) {
    auto bundle = std::make_shared<AssetBundle>();
    Cursor cursor(bytes);
    std::span<const std::uint8_t> magic;
    if (!cursor.Take(Magic.size(), magic) || std::memcmp(magic.data(), Magic.data(), Magic.size()) != 0) {
        error = "not a bundle (wrong magic)";
        return nullptr;
    }
    std::uint32_t count = 0;
    if (!cursor.Read(count)) {
        error = "the index is cut short";
        return nullptr;
    }
    if (count > MaxEntries) {
        error = "the index claims " + std::to_string(count) + " entries";
        return nullptr;
    }
    std::vector<std::pair<std::string, Entry>> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t length = 0;
        std::span<const std::uint8_t> name;
        Entry entry;
        if (!cursor.Read(length) || !cursor.Take(length, name) || !cursor.Read(entry.offset) ||
            !cursor.Read(entry.size)) {
            error = "the index is cut short at entry " + std::to_string(i);
            return nullptr;
        }
        std::string text(name.begin(), name.end());
        if (text.empty() || text.size() > MaxNameLength || text.find('\0') != std::string::npos) {
            error = "entry " + std::to_string(i) + " has no usable name";
            return nullptr;
        }
        entries.emplace_back(std::move(text), entry);
    }
    // Offsets count from the end of the index, known only once every entry is read; hence the
    // second pass.
    const std::size_t dataStart = cursor.At();
    const std::uint64_t dataSize = bytes.size() - dataStart;
    for (auto& [name, entry] : entries) {
        // Written as a subtraction because offset + size could overflow. With 100 data bytes,
        // offset 90 and size 20 fail, since only 10 remain; offset 100 with size 0 passes.
        if (entry.offset > dataSize || entry.size > dataSize - entry.offset) {
            error = "entry \"" + name + "\" lies outside the data";
            return nullptr;
        }
        if (!bundle->_entries.emplace(name, entry).second) {
            error = "entry \"" + name + "\" is there twice";
            return nullptr;
        }
    }
    // Atomic, so that bundles read on several threads at once get different ids; a failed read
    // uses none.
    static std::atomic<std::uint64_t> nextId{1};
    bundle->_id = nextId++;
    bundle->_dataStart = dataStart;
    bundle->_bytes = std::move(bytes);
    return bundle;
}

std::optional<std::span<const std::uint8_t>> AssetBundle::Find(std::string_view name) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) return std::nullopt;
    // The span points into this bundle's bytes, so it is valid only while the bundle lives. An
    // entry of size 0 gives an empty span, not nullopt.
    return std::span<const std::uint8_t>(_bytes).subspan(_dataStart + it->second.offset, it->second.size);
}

std::vector<std::string> AssetBundle::EntryNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries)
        names.push_back(name);
    return names;
}

} // namespace krt::assetbundles
