/*
 * Fetches one sheet: builds the export address, starts a web request, waits for the answer frame
 * by frame, cuts the JSON out of its script wrapper and reads it into a typed sheet. The request's
 * callback and the waiting task share one heap-allocated result; its being filled both ends the
 * wait and tells the cleanup that there is nothing to cancel. A failure at any stage writes to the
 * log, reports its code and ends the task before the success callback.
 */
#include "core/spreadsheet/SpreadsheetLoader.h"

#include "core/spreadsheet/Errors.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/StringFormat.h"
#include "engine/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/web/WebRequests.h"

#include <memory>
#include <optional>

namespace core {

namespace {

constexpr std::string_view Tag = "Spreadsheet";
constexpr engine::Color Red{1, 0, 0, 1};

void LogRed(std::string_view line) {
    engine::LogError(Tag, utils::StringExtensions::Color(line, Red));
}

// Empty until the request's callback fills it, whatever the outcome; a failed request counts as an
// answer too.
struct Download {
    std::optional<engine::WebResult> result;
};

// Cancels the request when the task ends before its answer, so nothing is left downloading for no one.
struct CancelUnlessDone {
    engine::WebRequests& web;
    engine::WebRequests::RequestId id;
    std::shared_ptr<Download> download;
    ~CancelUnlessDone() {
        if (!download->result) web.Cancel(id);
    }
};

// Calling an empty std::function throws, so a caller that passed no error callback is skipped
// here.
void Fail(const SpreadsheetLoader::OnError& onError, std::string_view code) {
    if (onError) onError(std::string(code));
}

} // namespace

std::string SpreadsheetLoader::Url(std::string_view host, std::string_view spreadsheetId,
                                   std::string_view spreadsheetName) {
    // Encoding keeps a character such as '&' in a sheet name from starting another query
    // parameter.
    return std::string(host) +
           utils::FormatPlaceholders(SpreadsheetDownloadFormatUrl, {engine::UrlOpener::PercentEncode(spreadsheetId),
                                                                    engine::UrlOpener::PercentEncode(spreadsheetName)});
}

SpreadsheetLoader::Unwrapped SpreadsheetLoader::Unwrap(std::string_view response) {
    const std::size_t start = response.find(ResponceStartString);
    // Searched from the back, so a ");" inside a cell's text does not end the JSON early. For
    // `setResponse({"a":1});` the opening is at 0, `from` is 12 and `end` is 19, which leaves the
    // seven characters `{"a":1}`.
    const std::size_t end = response.rfind(ResponceEndString);
    if (start == std::string_view::npos || end == std::string_view::npos) return {};
    const std::size_t from = start + ResponceStartString.size();
    // A closing ");" inside or before the opening would cut a negative length.
    if (end < from) return {};
    std::string json(response.substr(from, end - from));
    // `end` plus the closing's length is at most the response's size, so substr cannot throw; with
    // nothing after the wrapper it adds an empty string.
    json += response.substr(end + ResponceEndString.size());
    return {true, std::move(json)};
}

namespace {

// A member rather than a free coroutine: clang 14 cannot build a free one under -fsanitize=function. It
// keeps nothing of its object, which is gone once the task starts.
struct LoadRoutine {
    // Strings, callbacks and settings are taken by value so that the coroutine frame owns them
    // across suspensions. Only `web` is a reference.
    engine::Task operator()(engine::WebRequests& web, std::string spreadsheetId, std::string spreadsheetName,
                            SpreadsheetLoader::OnLoaded onLoaded, SpreadsheetLoader::OnError onError,
                            SpreadsheetLoaderSettings settings) const;
};

} // namespace

engine::Task SpreadsheetLoader::Load(engine::WebRequests& web, std::string spreadsheetId, std::string spreadsheetName,
                                     OnLoaded onLoaded, OnError onError, SpreadsheetLoaderSettings settings) {
    return LoadRoutine{}(web, std::move(spreadsheetId), std::move(spreadsheetName), std::move(onLoaded),
                         std::move(onError), std::move(settings));
}

engine::Task LoadRoutine::operator()(engine::WebRequests& web, std::string spreadsheetId, std::string spreadsheetName,
                                     SpreadsheetLoader::OnLoaded onLoaded, SpreadsheetLoader::OnError onError,
                                     SpreadsheetLoaderSettings settings) const {
    const std::string url = SpreadsheetLoader::Url(settings.host, spreadsheetId, spreadsheetName);
    engine::WebRequestOptions options;
    options.timeoutSeconds = settings.timeoutSeconds;
    options.maxBodyBytes = settings.maxBodyBytes;
    auto download = std::make_shared<Download>();
    // The callback holds its own share of the result, so it writes to live memory even if the
    // task's frame is already gone.
    const auto id = web.Get(url, options, [download](engine::WebResult result) { download->result = std::move(result); });
    // Lives in the coroutine frame, so its destructor runs at every co_return and also when a
    // suspended task is destroyed. Only in the latter case can the result still be empty.
    const CancelUnlessDone cancel{web, id, download};
    // Polled rather than co_await WaitUntil(lambda): GCC 12 destroys a capturing temporary of a co_await
    // expression twice.
    while (!download->result)
        co_await engine::NextFrame();

    const engine::WebResult& result = *download->result;
    if (!result.Ok()) {
        std::string error(engine::WebErrorName(result.error));
        // A status of 0 adds nothing; 404 adds " (HTTP 404)".
        if (result.status != 0) error += " (HTTP " + std::to_string(result.status) + ")";
        if (!result.message.empty()) error += ": " + result.message;
        LogRed(utils::FormatPlaceholders("GSImporter error:\nSpreadsheet with URL: {0}\nfailed to load with error: {1}",
                                         {url, error}));
        Fail(onError, Errors::LoadError);
        co_return;
    }
    const SpreadsheetLoader::Unwrapped unwrapped = SpreadsheetLoader::Unwrap(result.Text());
    if (!unwrapped.ok) {
        LogRed("GSImporter error: Responce format error\nВозможно проблемы в неправильной ссылке на документ или же в "
               "том что он не открыт для всех в интернете");
        Fail(onError, Errors::FormatError);
        co_return;
    }
    const SpreadsheetReader::Result read = SpreadsheetReader::Read(unwrapped.json);
    if (!read.sheet) {
        LogRed(read.error);
        if (!read.innerError.empty()) LogRed(read.innerError);
        Fail(onError, Errors::DeserializeError);
        LogRed("GSImporter error: Responce deserialize error");
        co_return;
    }
    // The sheet is a local of this task passed by reference, so a callback that needs it later
    // must copy it.
    if (onLoaded) onLoaded(spreadsheetName, *read.sheet);
}

} // namespace core
