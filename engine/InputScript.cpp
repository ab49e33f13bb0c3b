/*
 * Turns script text into an ordered list of commands, collecting a message for each rejected line
 * instead of stopping there. Parse strips the comment, splits the line on whitespace, then reads
 * the time and the command's arguments through a Tokens cursor. A line becomes a command only if
 * all of it was understood and no word is left over. Load reads the file within a size limit,
 * hands the text to Parse and logs the errors it collected.
 */
#include "engine/InputScript.h"

#include "engine/Log.h"
#include "engine/storage/AtomicFile.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Finite only: "inf" and "nan" parse as numbers, but a time of either is never due and holds back every
// command after it.
bool ParseDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared too: "12abc" fails instead of reading as 12.
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A value too large for long long comes back as an error code, not a wrapped number, and "2.5"
    // fails because ".5" is left unread.
    return ec == std::errc{} && p == s.data() + s.size();
}

// A cursor over the words of one line. Reading past the end gives an empty view, which both number
// parsers reject, so missing arguments need no check of their own. The views point into _t and
// must not outlive this object.
class Tokens {
public:
    explicit Tokens(std::vector<std::string> t) : _t(std::move(t)) {}
    bool Empty() const { return _i >= _t.size(); }
    std::string_view Next() { return Empty() ? std::string_view{} : std::string_view(_t[_i++]); }
    std::string_view Peek() const { return Empty() ? std::string_view{} : std::string_view(_t[_i]); }

    bool Point(ScriptPoint& p) {
        if (Peek() == "world") {
            Next();
            p.world = true;
        }
        double x, y;
        if (!ParseDouble(Next(), x) || !ParseDouble(Next(), y)) return false;
        p.position = {static_cast<float>(x), static_cast<float>(y)};
        // Checked again after narrowing: 1e300 is a finite double but does not fit a float.
        return std::isfinite(p.position.x) && std::isfinite(p.position.y);
    }
    // Whole numbers in [low, high] only: a value outside is an error, never cut down to fit.
    bool OptionalInt(int& out, int low, int high) {
        // A missing argument is fine and leaves the caller's default in place, such as finger 0 or
        // a drag of 1 frame.
        if (Empty()) return true;
        long long v;
        if (!ParseInt(Next(), v) || v < low || v > high) return false;
        out = static_cast<int>(v);
        return true;
    }

private:
    std::vector<std::string> _t;
    std::size_t _i = 0;
};

} // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    long long lastFrame = 0;
    double lastSeconds = 0;
    std::string lastSecondsText;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // Cut before splitting, so a '#' inside an argument ends the line too: "type a#b" types
        // just "a".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (parts.empty()) continue;

        auto fail = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };
        Tokens t(std::move(parts));
        ScriptCommand c;
        c.line = lineNumber;
        std::string_view when = t.Next();
        // The length test sends a lone "s" to the frame branch, whose message explains both forms.
        if (when.size() > 1 && when.back() == 's') {
            // NaN would never come due and hold back every line after it.
            if (!ParseDouble(when.substr(0, when.size() - 1), c.seconds) || !std::isfinite(c.seconds) ||
                c.seconds < 0) {
                fail("bad time '" + std::string(when) + "'");
                continue;
            }
            // Times and frames are each compared with their own kind. After "5" and "2s", a line
            // at frame 3 is refused because of the 5, while the 2s plays no part. Equal values are
            // accepted.
            if (c.seconds < lastSeconds) {
                fail("time " + std::string(when) + " comes before time " + lastSecondsText +
                     " of an earlier line");
                continue;
            }
            // Recorded before the command is read, so a line with a good time but bad arguments
            // still sets the bound for later ones.
            lastSeconds = c.seconds;
            lastSecondsText = std::string(when);
        } else if (!ParseInt(when, c.frame) || c.frame < 0) {
            fail("a line starts with a frame number or a time like 2.5s, not '" + std::string(when) + "'");
            continue;
        } else if (c.frame < lastFrame) {
            fail("frame " + std::to_string(c.frame) + " comes before frame " + std::to_string(lastFrame) +
                 " of an earlier line");
            continue;
        } else {
            // The ParseInt in the condition above has already filled c.frame. c.seconds is still
            // -1, which marks the command as timed by frame.
            lastFrame = c.frame;
        }
        const std::string_view cmd = t.Next();
        bool ok = true;
        if (cmd == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            ok = t.Point(c.point);
        } else if (cmd == "press" || cmd == "move" || cmd == "release") {
            c.kind = cmd == "press"  ? ScriptCommand::Kind::Press
                     : cmd == "move" ? ScriptCommand::Kind::Move
                                     : ScriptCommand::Kind::Release;
            ok = t.Point(c.point) && t.OptionalInt(c.finger, 0, MaxFinger);
        } else if (cmd == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            ok = t.Point(c.point) && t.Point(c.to);
            // The ok test comes first so that a bad point gets the general message below, and this
            // one is kept for a bad frame count.
            if (ok && !t.OptionalInt(c.frames, 1, MaxDragFrames)) {
                fail("a drag takes 1 to " + std::to_string(MaxDragFrames) + " frames");
                continue;
            }
            // "drag world x1 y1 x2 y2": one "world" covers both ends.
            c.to.world = c.to.world || c.point.world;
        } else if (cmd == "key") {
            c.kind = ScriptCommand::Kind::Key;
            c.text = std::string(t.Next());
            ok = !c.text.empty();
        } else if (cmd == "type") {
            c.kind = ScriptCommand::Kind::Type;
            c.text = std::string(t.Next());
            ok = !c.text.empty();
            // Each "\s" shrinks to one space and the search goes on just past it, so "a\sb"
            // becomes "a b". The empty check ran earlier, so "\s" alone is valid and types a
            // single space.
            for (std::size_t at = c.text.find("\\s"); at != std::string::npos;
                 at = c.text.find("\\s", at + 1))
                c.text.replace(at, 2, " ");
        } else if (cmd == "pause" || cmd == "resume" || cmd == "quit") {
            c.kind = cmd == "pause"    ? ScriptCommand::Kind::Pause
                     : cmd == "resume" ? ScriptCommand::Kind::Resume
                                       : ScriptCommand::Kind::Quit;
        } else if (cmd == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            c.text = std::string(t.Next());
            // A name with a slash or two dots in a row, such as "a/b" or "a..b", is refused as a
            // bad argument.
            ok = !c.text.empty() && c.text.find('/') == std::string::npos &&
                 c.text.find("..") == std::string::npos;
        } else {
            fail("unknown command '" + std::string(cmd) + "'");
            continue;
        }
        // Leftover words are errors too: "tap 1 2 3" is rejected, not read as a tap at 1 2.
        if (!ok || !t.Empty()) {
            fail("bad arguments for '" + std::string(cmd) + "'");
            continue;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file) {
    auto text = ReadFile(file, MaxFileBytes);
    if (!text) {
        LogError("Script", "cannot read the input script '" + file.string() +
                               "' (missing, unreadable or over " + std::to_string(MaxFileBytes) + " bytes)");
        return std::nullopt;
    }
    InputScript script = Parse(*text);
    // Bad lines do not fail the load; the caller still gets the commands from the good ones.
    for (auto& e : script.errors)
        LogWarning("Script", file.string() + " " + e);
    return script;
}

} // namespace engine
