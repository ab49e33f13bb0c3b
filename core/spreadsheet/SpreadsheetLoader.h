#pragma once
#include "core/spreadsheet/Spreadsheet.h"
#include "engine/Task.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class WebRequests;
}

namespace core {

// Where sheets are fetched from and how long and large an answer may be.
struct SpreadsheetLoaderSettings {
    std::string host = "https://docs.google.com"; // scheme and host, no trailing slash
    double timeoutSeconds = 30;
    std::size_t maxBodyBytes = 32u << 20;
};

// The download step of the authoring pipeline for texts kept in spreadsheets: fetches one sheet through the
// spreadsheet service's query export and reads it into a typed table. Every failure reports its code
// (Errors) to the error callback and writes red log lines; the success callback then never runs.
class SpreadsheetLoader {
public:
    // {0} the document id, {1} the sheet name, each percent-encoded.
    static constexpr std::string_view SpreadsheetDownloadFormatUrl =
        "/spreadsheets/d/{0}/gviz/tq?tqx=out:json&sheet={1}";
    // The export wraps its JSON in a script call; these names are the service's own spelling.
    static constexpr std::string_view ResponceStartString = "setResponse(";
    static constexpr std::string_view ResponceEndString = ");";

    using OnLoaded = std::function<void(const std::string& sheetName, const Spreadsheet& sheet)>;
    using OnError = std::function<void(const std::string& errorCode)>;

    static std::string Url(std::string_view host, std::string_view spreadsheetId, std::string_view spreadsheetName);

    // A per-frame task: start it with an owner (Component::StartTask, Scheduler::Start). Either callback may
    // be empty. Stopping the task cancels the download; `web` must outlive it.
    static engine::Task Load(engine::WebRequests& web, std::string spreadsheetId, std::string spreadsheetName,
                             OnLoaded onLoaded, OnError onError, SpreadsheetLoaderSettings settings = {});

    struct Unwrapped {
        bool ok = false;
        std::string json;
    };
    // The JSON inside the export's wrapper, with whatever follows its closing ");"; not ok when the wrapper's
    // ends are missing or the last ");" does not come after the opening.
    static Unwrapped Unwrap(std::string_view response);
};

} // namespace core
