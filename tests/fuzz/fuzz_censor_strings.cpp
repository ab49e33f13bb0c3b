// The censor and the text helpers on any bytes: code-point helpers agree with each other, reversing twice
// gives the decoded text back, and a coloured value reads back through the markup parser.
#include "core/utils/Censor.h"
#include "core/utils/StringExtensions.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/Utf8.h"
#include "support/FuzzSupport.h"

using core::utils::StringExtensions;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::Text(data, size);
    core::utils::censure::Censor::ContainsObsceneLanguage(text);
    const std::u32string points = engine::DecodeUtf8(text);
    const std::string clean = engine::EncodeUtf8(points);
    Check(engine::CountCodePoints(text) == points.size(), "code points counted two ways differ");
    Check(engine::DecodeUtf8(clean) == points, "decoded text does not encode back");

    Check(StringExtensions::ArabicReverseText(StringExtensions::ArabicReverseText(text)) ==
              (text.empty() ? std::string() : clean),
          "reversing twice does not give the text back");
    Check(StringExtensions::FixArabicString(text) == text, "right-to-left text was changed");

    std::string popped(text);
    std::size_t pops = 0;
    while (engine::PopLastCodePoint(popped))
        ++pops;
    Check(pops == points.size() && popped.empty(), "popping did not take one code point at a time");

    // A value without markup of its own keeps its code points inside a colour.
    if (clean.find('<') == std::string::npos) {
        const std::string coloured = StringExtensions::Color(clean, {0.2f, 0.4f, 0.6f, 1.0f});
        const engine::RichText rich = engine::RichTextParser::Parse(coloured, {});
        Check(rich.styles.size() == 2, "a coloured value is not one coloured span");
    }
    return 0;
}
