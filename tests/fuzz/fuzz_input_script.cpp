// Scripted input for headless runs: any text parses into commands and line errors, never more commands than
// lines, each command well formed.
#include "engine/InputScript.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cmath>

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::Text(data, size);
    const engine::InputScript script = engine::InputScript::Parse(text);
    // A line yields at most one command or one error, so the newlines plus one bound both
    // together; text without a newline counts as one line.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    Check(script.commands.size() + script.errors.size() <= lines, "more commands and errors than lines");
    int lastLine = 0;
    for (const engine::ScriptCommand& c : script.commands) {
        // Starting from 0 demands line numbers of 1 or more, and the strict order rules out two
        // commands from one line.
        Check(c.line > lastLine, "commands out of line order");
        lastLine = c.line;
        // A negative number marks the one that is not set.
        Check((c.frame >= 0) != (c.seconds >= 0), "a command without exactly one of frame and time");
        // NaN is not below 0, so it reaches the finite test and fails there; the check above would
        // let it pass beside a valid frame.
        Check(c.seconds < 0 || std::isfinite(c.seconds), "a command at a time that is not finite");
        Check(c.frames >= 1, "a drag over no frames");
        // Both points are checked for all kinds, so a point the command does not use must hold
        // finite numbers too.
        for (const engine::ScriptPoint& p : {c.point, c.to})
            Check(std::isfinite(p.position.x) && std::isfinite(p.position.y), "a point that is not finite");
        using Kind = engine::ScriptCommand::Kind;
        if (c.kind == Kind::Key || c.kind == Kind::Screenshot)
            Check(!c.text.empty(), "a command without its name");
        if (c.kind == Kind::Screenshot)
            Check(c.text.find('/') == std::string::npos && c.text.find("..") == std::string::npos,
                  "a screenshot name that leaves its folder");
    }
    for (const std::string& error : script.errors)
        Check(error.starts_with("line "), "an error that does not name its line");
    return 0;
}
