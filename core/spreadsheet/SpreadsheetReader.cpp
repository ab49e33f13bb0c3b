/*
 * Reads a sheet export in two passes. The first parses the JSON through event callbacks into a
 * document whose scalars are text or null; the second walks that document and fills the typed
 * records, building a path such as "$.table.rows[2]" along the way. A member of the wrong type
 * throws from whatever depth it is found at, and the entry point turns that into a failed result
 * carrying the path. Syntax errors stop the first pass and are returned with the parser's message.
 */
#include "core/spreadsheet/SpreadsheetReader.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace core {

namespace {

using Json = nlohmann::json;

// Builds a document in which every number and boolean is the text it was written as, so that a cell's
// "5.0" stays "5.0". Iterative: a deeply nested document cannot exhaust the stack.
class TextualDom : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Put(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(std::to_string(value)); }
    // The parser passes the source text along with the number; converting the double back could
    // lose the written form, such as the ".0" of "5.0".
    bool number_float(number_float_t, const string_t& text) override { return Put(text); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    // JSON text has no binary values, but the base class declares this as pure virtual.
    bool binary(binary_t&) override { return Put(nullptr); }
    bool start_object(std::size_t) override {
        _stack.push_back(Place(Json::object()));
        return true;
    }
    // Held until the value's event arrives. A nested object may overwrite it, since the outer
    // value's slot was already taken when that object started.
    bool key(string_t& key) override {
        _key = std::move(key);
        return true;
    }
    bool end_object() override {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        _stack.push_back(Place(Json::array()));
        return true;
    }
    bool end_array() override {
        _stack.pop_back();
        return true;
    }
    // Returning false ends the parse and makes sax_parse return false; the message is copied
    // because the exception does not outlive the call.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    // Puts a value into the innermost open container, or makes it the root, and returns where it
    // now lives. Appending to an array may move its earlier elements, but those are already closed
    // and have no pointer on the stack; the open containers themselves stay put.
    Json* Place(Json value) {
        if (_stack.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key keeps its last value, as most JSON readers do.
        Json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }

    // The containers still open, outermost first; the last is the parent of the next value.
    std::vector<Json*> _stack;
    std::string _key;
};

struct TypeError {
    std::string where;
};

const char* KindName(const Json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "an array";
    return "a value";
}

// After TextualDom, a member is null, text, an object or an array.
std::optional<std::string> Text(const Json& object, const char* member, const std::string& path) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    throw TypeError{path + "." + member + ": " + KindName(*found) + " where text was expected"};
}

// For members where absent, null and empty text need not be told apart; cells use Text instead,
// which keeps the difference.
std::string PlainText(const Json& object, const char* member, const std::string& path) {
    return Text(object, member, path).value_or("");
}

// The elements of a list member; none for a missing or null one.
const Json* List(const Json& object, const char* member, const std::string& path) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) return nullptr;
    if (found->is_array()) return &*found;
    throw TypeError{path + "." + member + ": " + KindName(*found) + " where a list was expected"};
}

// Takes the value itself rather than a member name, because list elements are reached by index.
// Null gives a null pointer, not an error.
const Json* Object(const Json& value, const std::string& path) {
    if (value.is_null()) return nullptr;
    if (value.is_object()) return &value;
    throw TypeError{path + ": " + KindName(value) + " where an object was expected"};
}

// With "$.table", "rows" and 2 it gives "$.table.rows[2]"; a cell's path then extends that to
// "$.table.rows[2].c[0]".
std::string Index(const std::string& path, const char* member, std::size_t i) {
    return path + "." + member + "[" + std::to_string(i) + "]";
}

Table ReadTable(const Json& json, const std::string& path) {
    Table table;
    if (const Json* cols = List(json, "cols", path)) {
        for (std::size_t i = 0; i < cols->size(); ++i) {
            const std::string at = Index(path, "cols", i);
            Col col;
            if (const Json* o = Object((*cols)[i], at))
                col = {PlainText(*o, "id", at), PlainText(*o, "label", at), PlainText(*o, "type", at)};
            // A null column is still added, with empty fields, so later columns keep their
            // positions and go on matching the cells.
            table.cols.push_back(std::move(col));
        }
    }
    if (const Json* rows = List(json, "rows", path)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const std::string at = Index(path, "rows", i);
            Row row;
            const Json* o = Object((*rows)[i], at);
            const Json* cells = o ? List(*o, "c", at) : nullptr;
            for (std::size_t k = 0; cells && k < cells->size(); ++k) {
                const std::string cellAt = Index(at, "c", k);
                // Null cells keep their place as well: `[{"v":5.0},null]` becomes a cell with
                // value "5.0" and no formatted value, then an empty entry.
                if (const Json* cell = Object((*cells)[k], cellAt))
                    row.c.push_back(Cell{Text(*cell, "v", cellAt), Text(*cell, "f", cellAt)});
                else
                    row.c.push_back(std::nullopt);
            }
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

} // namespace

SpreadsheetReader::Result SpreadsheetReader::Read(std::string_view json) {
    TextualDom dom;
    if (!Json::sax_parse(json, &dom) || !dom.error.empty()) {
        return {std::nullopt, dom.error.empty() ? "the JSON could not be read" : dom.error, ""};
    }
    // find on a non-object returns end(), so without this check `[]` would read as a sheet whose
    // members are all empty.
    if (!dom.root.is_object())
        return {std::nullopt, "the export is not a JSON object", std::string("it is ") + KindName(dom.root)};
    try {
        const Json& root = dom.root;
        Spreadsheet sheet;
        sheet.version = PlainText(root, "version", "$");
        sheet.reqId = PlainText(root, "reqId", "$");
        sheet.status = PlainText(root, "status", "$");
        sheet.sig = PlainText(root, "sig", "$");
        // A missing or null table leaves the field empty and the read still succeeds, so callers
        // must check it before use.
        if (const auto table = root.find("table"); table != root.end())
            if (const Json* o = Object(*table, "$.table")) sheet.table = ReadTable(*o, "$.table");
        return {std::move(sheet), "", ""};
    } catch (const TypeError& e) {
        return {std::nullopt, "a member of the export has the wrong type", e.where};
    }
}

} // namespace core
