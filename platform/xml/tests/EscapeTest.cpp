/*
 * Compares the wide and one-pass functions of XmlText with their narrow counterparts, and both
 * with results written out by hand. The comparison shows that the two forms agree, the written
 * result that they are not wrong in the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/XmlText.h"

namespace {

using platform::xml::AppendEscapedAttribute;
using platform::xml::AppendEscapedText;

TEST(WideEscape, EscapesAsTheNarrowFormsAndAppends) {
    // Holds each character that either table replaces, plus a Cyrillic letter and an apostrophe,
    // which both leave alone.
    const std::wstring text = L"Ж<&>\"\t\n\r'";
    // The bracket must still be there afterwards, as the function appends and does not overwrite.
    std::wstring markup = L"[";
    AppendEscapedText(markup, text);
    EXPECT_EQ(markup,
              L"[" + platform::Utf8ToWide(platform::xml::EscapeText(platform::WideToUtf8(text))));
    // In text only the CR of the three blanks is replaced; in the attribute below, tab and LF are
    // as well.
    EXPECT_EQ(markup, L"[Ж&lt;&amp;&gt;\"\t\n&#13;'");
    std::wstring attribute;
    AppendEscapedAttribute(attribute, text);
    EXPECT_EQ(attribute,
              platform::Utf8ToWide(platform::xml::EscapeAttribute(platform::WideToUtf8(text))));
    EXPECT_EQ(attribute, L"Ж&lt;&amp;&gt;&quot;&#9;&#10;&#13;'");
}

// Texts as written, with what the reader makes of them: references resolved, kept when they
// are not predefined or not well-formed, between and beside ASCII and two-, three- and
// four-byte characters, and bytes that are no UTF-8.
const struct {
    const char* name;
    std::string raw;
    std::wstring decoded;
} kReferenced[] = {
    {"Plain", "Участок 12 & отвод", L"Участок 12 & отвод"},
    {"Predefined", "&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;", L"<a> & \"b\" 'c'"},
    {"BesideCyrillic", "Участок&amp;отвод&#x416;ж", L"Участок&отводЖж"},
    {"CharacterReferences", "&#1046;&#x20AC;&#x1F600;&#65;", L"Ж€\U0001F600A"},
    {"OnlyAReference", "&amp;", L"&"},
    {"UndefinedEntityKept", "a &e; b &сущность; c", L"a &e; b &сущность; c"},
    {"BadReferencesKept", "&; &#; &#xZZ; & &amp &#0;", L"&; &#; &#xZZ; & &amp &#0;"},
    {"LongRunsBothSides",
     "Участок трубопровода, сталь 20 &amp; канальная прокладка, длина 12.5 м &#8470; 7",
     L"Участок трубопровода, сталь 20 & канальная прокладка, длина 12.5 м № 7"},
    {"MalformedBytesBeside", "\xD0&amp;\x80&#x416;\xE2", L"\xFFFD&\xFFFDЖ\xFFFD"},
};

TEST(Unescape, DecodesInOnePassAsUnescapedThenDecoded) {
    for (const auto& c : kReferenced) {
        // Just the room DecodeUnescaped asks for, one element for each byte of raw.
        std::wstring room(c.raw.size(), L'#');
        const std::size_t written = platform::xml::DecodeUnescaped(c.raw, room.data());
        ASSERT_LE(written, c.raw.size()) << c.name;
        // Only the written part is compared, since the rest of the room may hold anything.
        EXPECT_EQ(room.substr(0, written), platform::Utf8ToWide(platform::xml::Unescape(c.raw)))
            << c.name;
        EXPECT_EQ(room.substr(0, written), c.decoded) << c.name;
    }
}

}  // namespace
