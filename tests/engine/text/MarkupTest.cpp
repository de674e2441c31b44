/*
 * Parses small pieces of HTML into spans and checks the text and the formats separately: textOf()
 * joins the spans' text and drops their formats. Broken markup must not fail; what cannot be a tag
 * or an entity stays as text. The UTF-8 test covers the conversions that textOf() relies on.
 */
#include "engine/text/Markup.hpp"

#include "engine/text/Utf8.hpp"

#include <gmock/gmock.h>

namespace ruvid::engine {
namespace {

std::string textOf(std::string_view html) {
    std::string text;
    for (const TextSpan& span : parseMarkup(html, {}))
        text += encodeUtf8(span.text);
    return text;
}

TEST(MarkupTest, KeepsTheTextWhateverTheMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"&lt;b&gt; &amp; &#65;&#x4E2D;", "<b> & A中"},
        {"<img src='http://example.org/x.png'>a<a href='file:///'>b</a>", "ab"},
        {"1 < 2 & 3 > 2 &nope; <", "1 < 2 & 3 > 2 &nope; <"},
        {"</b>a<font color='#ff", "a<font color='#ff"},
        {"<font = size= 'x\" color>a", "a"},
        {"&#xFFFFFFFF;", "\uFFFD"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(textOf(html), text) << html;

    const std::string hostile = "<b>\"中\" & 'x'&lt;";
    EXPECT_EQ(textOf(escapeMarkup(hostile)), hostile);
}

TEST(MarkupTest, FormatsNestAndEndWithTheirElement) {
    // The relative size adds to the outer one, 20 + 2 = 22. Closing the font element also ends the
    // b left open in it, so "d" has the outer format again, and the huge size is capped at 127.
    const auto spans = parseMarkup("a<font COLOR=\"#65FF00\" size='+2'>b<b>c</font>d<font size=99999>e",
                                   {.size = 20, .color = 1});
    ASSERT_EQ(spans.size(), 5U);
    EXPECT_EQ(spans[1].format, (TextFormat{.size = 22, .color = 0x65FF00}));
    EXPECT_EQ(spans[2].format, (TextFormat{.size = 22, .color = 0x65FF00, .bold = true}));
    EXPECT_EQ(spans[3].format, spans[0].format);
    EXPECT_EQ(spans[4].format.size, 127);
}

TEST(Utf8Test, GoesThereAndBackAndReplacesWhatIsBroken) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(encodeUtf8(U"aé中😀"), "aé中😀");
    // The literal is split because "a" would otherwise be read as another hex digit of the escape.
    // An overlong form and a sequence cut short give one replacement per byte.
    EXPECT_EQ(decodeUtf8("\xC0\x80"
                         "a\xE4\xB8"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    // A surrogate encoded in UTF-8 is invalid too, so its three bytes give three replacements.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace ruvid::engine
