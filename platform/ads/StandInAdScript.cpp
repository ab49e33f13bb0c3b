/*
 * Turns JSON text into zone scripts and sets them on a StandInAdNetwork. ApplyFile reads a bounded
 * amount of text and passes it to Apply, which handles the "*" entry first and then the other
 * zones, each through Read. The fallback is installed before anything can go wrong, so a failure
 * still leaves a usable default. Problems go to the report function, which is called without a
 * check and so must hold a callable.
 */
#include "platform/ads/StandInAdScript.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform {

namespace {

// Matches exactly, letter case included: "fill" is found, "Fill" is not. An empty result lets the
// caller tell an unknown word from a valid value.
template <class E> std::optional<E> Pick(const std::string& text, std::initializer_list<std::pair<const char*, E>> names) {
    for (const auto& [name, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

// The entry, or the reason it is bad.
std::optional<StandInZoneScript> Read(const nlohmann::json& entry, StandInZoneScript script, std::string& error) {
    // The script comes in by value, already filled with the defaults, so a field the entry leaves
    // out keeps its default.
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    // The first bad field rejects the whole entry: the fields read before it are lost with the
    // local copy, so a zone is not left half changed.
    for (const auto& [key, value] : entry.items()) {
        if (key == "load" || key == "show" || key == "delivery" || key == "failText") {
            if (!value.is_string()) {
                error = "\"" + key + "\" is not a text";
                return std::nullopt;
            }
            const auto text = value.get<std::string>();
            bool known = true;
            // Free text, so any string is accepted; the other three must match a known word.
            if (key == "failText")
                script.failText = text;
            else if (key == "load") {
                auto v = Pick<StandInLoadOutcome>(text, {{"fill", StandInLoadOutcome::Fill},
                                                         {"fail", StandInLoadOutcome::Fail},
                                                         {"never", StandInLoadOutcome::Never}});
                known = v.has_value();
                if (v) script.load = *v;
            } else if (key == "show") {
                auto v = Pick<StandInShowOutcome>(text, {{"close", StandInShowOutcome::Close},
                                                         {"reward", StandInShowOutcome::Reward},
                                                         {"fail", StandInShowOutcome::Fail},
                                                         {"click", StandInShowOutcome::Click}});
                known = v.has_value();
                if (v) script.show = *v;
            } else {
                auto v = Pick<StandInDelivery>(text, {{"worker", StandInDelivery::Worker},
                                                      {"nextframe", StandInDelivery::NextFrame},
                                                      {"inline", StandInDelivery::Inline}});
                known = v.has_value();
                if (v) script.delivery = *v;
            }
            if (!known) {
                error = "\"" + key + "\" has the unknown value \"" + text + "\"";
                return std::nullopt;
            }
        } else if (key == "loadDelay" || key == "closeAfter") {
            // Anything but a number becomes NAN, so the one test below refuses wrong types,
            // infinities and negative values alike. A negative closeAfter, which keeps an advert
            // open, can therefore come only from the fallback and not from the text.
            const double seconds = value.is_number() ? value.get<double>() : NAN;
            if (!std::isfinite(seconds) || seconds < 0) {
                error = "\"" + key + "\" takes 0 or more seconds, not " + value.dump();
                return std::nullopt;
            }
            (key == "loadDelay" ? script.loadDelay : script.closeAfter) = seconds;
        } else {
            error = "has the unknown field \"" + key + "\"";
            return std::nullopt;
        }
    }
    return script;
}

} // namespace

// The fields not set here keep the struct's values: loads fill and answers come on the worker. A
// closeAfter of 0 closes an advert at the next Update, a negative one leaves it open until
// CloseShown.
StandInZoneScript StandInAdScript::Default(double closeAfter) {
    StandInZoneScript script;
    script.loadDelay = 1;
    script.show = StandInShowOutcome::Reward; // rewarded adverts earn their reward; others only close
    script.closeAfter = closeAfter;
    return script;
}

bool StandInAdScript::Apply(StandInAdNetwork& network, std::string_view text, const StandInZoneScript& fallback,
                            const Report& report) {
    // Set before parsing, so the early return below leaves the fallback in force.
    network.SetScript(std::string(StandInAdNetwork::DefaultZone), fallback);
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        report("advert script: not a JSON object of zone ids; every zone keeps the default");
        return false;
    }
    // The default entry first, so listed zones that are bad fall back to it.
    StandInZoneScript base = fallback;
    // Later entries build on this one. With "*" giving a loadDelay of 3 and zone "a" giving only
    // "show": "close", zone "a" loads after 3 s and closes without a reward. A bad "*" entry
    // leaves the fallback as the base.
    if (auto it = json.find(StandInAdNetwork::DefaultZone); it != json.end()) {
        std::string error;
        if (auto script = Read(*it, fallback, error)) {
            base = *script;
            network.SetScript(std::string(StandInAdNetwork::DefaultZone), base);
        } else
            report("advert script: zone \"*\" " + error + "; it keeps the default");
    }
    for (const auto& [id, entry] : json.items()) {
        if (id == StandInAdNetwork::DefaultZone) continue;
        std::string error;
        if (auto script = Read(entry, base, error))
            network.SetScript(id, *script);
        else
            report("advert script: zone \"" + id + "\" " + error + "; it keeps the default");
    }
    // True means the text was a JSON object; single entries may still have been refused and
    // reported.
    return true;
}

bool StandInAdScript::ApplyFile(StandInAdNetwork& network, const std::string& path, const StandInZoneScript& fallback,
                                const Report& report) {
    // Needed here as well as in Apply, because the two early returns below do not get that far.
    network.SetScript(std::string(StandInAdNetwork::DefaultZone), fallback);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report("advert script: cannot read '" + path + "'; every zone keeps the default");
        return false;
    }
    // A script is a few lines; anything past a megabyte is not one.
    std::string text(1 << 20, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early, so the buffer is cut to the bytes that arrived.
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A file of exactly 1048576 bytes fills the buffer and peek then finds the end, so it is
    // accepted; one byte more is refused.
    if (file.gcount() == (1 << 20) && file.peek() != EOF) {
        report("advert script: '" + path + "' is larger than 1 MB; every zone keeps the default");
        return false;
    }
    return Apply(network, text, fallback, report);
}

} // namespace platform
