// App-cache documents as found on disk: one line of Base64 of UTF-8 JSON, read into a typed record with
// enum names, a "$type" table, lists, maps and optionals. Whatever the file holds, a read answers a value or
// an error; a document that reads is written again and reads back the same.
#include "core/files/FileManager.h"
#include "core/files/JsonTestTypes.h"
#include "support/FuzzSupport.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fuzzcache {
using namespace filestest;

struct Document {
    std::string Name;
    Kind Type = Kind::Free;
    int Count = 7;
    std::uint8_t Small = 1;
    std::int64_t Big = 0;
    float Volume = 1.0f;
    double Ratio = 0.5;
    bool Flag = false;
    std::vector<Kind> Kinds;
    std::optional<int> Limit;
    std::map<std::string, std::uint32_t> Counters;
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::shared_ptr<Step> First;
    nlohmann::json Extra;
};
CORE_JSON_RECORD(Document, Name, Type, Count, Small, Big, Volume, Ratio, Flag, Kinds, Limit, Counters, Shapes,
                 First, Extra)
} // namespace fuzzcache

using core::utils::FileManager;
using fuzzsupport::Check;

namespace {
constexpr std::string_view Path = "fuzz/Document";

nlohmann::json Written(const fuzzcache::Document& document) {
    nlohmann::json json;
    core::utils::WriteValue(json, document);
    return json;
}
} // namespace

// The first byte chooses: the rest is the file's bytes as stored, or the text a document is saved as.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool configured = (FileManager::Configure(fuzzsupport::Scratch(), nullptr), true);
    (void)configured;
    if (size == 0) return 0;
    const std::string_view input = fuzzsupport::Text(data + 1, size - 1);
    if (data[0] & 1) {
        fuzzsupport::WriteBytes(FileManager::CacheFolderPath() / Path, input);
    } else if (!FileManager::Save(Path, input).Ok()) {
        return 0; // not UTF-8: refused, as it should be
    }

    const auto text = FileManager::Load(Path);
    if (text.Ok() && !text.value.empty()) {
        // Text that reads is saved again unchanged.
        Check(FileManager::Save("fuzz/Text", text.value).Ok(), "a text that was read cannot be saved");
        const auto again = FileManager::Load("fuzz/Text");
        Check(again.Ok() && again.value == text.value, "a saved text reads back different");
    }

    const auto document = FileManager::Load<fuzzcache::Document>(Path);
    if (!document.Ok() || !document.value) return 0;
    const nlohmann::json first = Written(*document.value);
    Check(FileManager::Save("fuzz/Copy", *document.value).Ok(), "a document that was read cannot be saved");
    const auto copy = FileManager::Load<fuzzcache::Document>("fuzz/Copy");
    Check(copy.Ok() && copy.value.has_value(), "a saved document does not read back");
    Check(Written(*copy.value) == first, "a saved document reads back different");
    return 0;
}
