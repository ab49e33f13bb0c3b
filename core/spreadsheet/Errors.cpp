/*
 * Turns a reader error code into its message, using a map built on the first call and kept from
 * then on.
 */
#include "core/spreadsheet/Errors.h"

#include <map>

namespace core {

namespace {

const std::map<std::string, std::string, std::less<>>& ErrorsDictionary() {
    // The transparent std::less<> lets find take the string_view directly, without building a
    // std::string for each lookup.
    static const std::map<std::string, std::string, std::less<>> errors{
        {"01", "Ошибка загрузки Google таблицы, возможно нет интернета, неверная ссылка или нет доступа к файлу"},
        {"02", "Ошибка формата Google таблицы"},
        {"03", "Ошибка десериализации Google таблицы"},
    };
    return errors;
}

} // namespace

std::string Errors::GetErrorText(std::string_view errorCode) {
    const auto& errors = ErrorsDictionary();
    const auto found = errors.find(errorCode);
    return found == errors.end() ? "error code not found" : found->second;
}

} // namespace core
