#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krt::assetbundles {

// One content bundle, read whole into memory and never unpacked: its entries are looked up by name in the
// index and handed out as views of the bundle's bytes, so no entry name ever becomes a file name.
//
// Format (all integers little-endian; made by assets/bundles/make-bundle):
//   "MTBUNDL1"                      8 bytes
//   entry count                     u32
//   per entry: name length (u16), the name (UTF-8, '/' between folders), offset (u64), size (u64)
//   the data                        each entry's bytes at its offset from the start of the data
class AssetBundle {
public:
    static constexpr std::string_view Magic = "MTBUNDL1";
    static constexpr std::uint32_t MaxEntries = 65536;
    static constexpr std::size_t MaxNameLength = 1024;

    // Null, with the reason in `error`, when the bytes are not a whole, consistent bundle: a wrong magic, an
    // index that runs past the end, an entry outside the data, an empty, NUL-holding or repeated name.
    static std::shared_ptr<const AssetBundle> Read(std::vector<std::uint8_t> bytes, std::string& error);

    std::optional<std::span<const std::uint8_t>> Find(std::string_view name) const;
    std::vector<std::string> EntryNames() const;
    std::size_t Size() const { return _bytes.size(); }
    // Unique among the bundles read in this run, so what is made from one is never taken for another's.
    std::uint64_t Id() const { return _id; }

private:
    struct Entry {
        std::uint64_t offset = 0, size = 0;
    };
    std::vector<std::uint8_t> _bytes;
    std::size_t _dataStart = 0;
    std::uint64_t _id = 0;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace krt::assetbundles
