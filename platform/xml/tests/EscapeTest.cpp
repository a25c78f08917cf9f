#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/XmlText.h"

namespace {

using platform::xml::AppendEscapedAttribute;
using platform::xml::AppendEscapedText;

TEST(WideEscape, EscapesAsTheNarrowFormsAndAppends) {
    const std::wstring text = L"Ж<&>\"\t\n\r'";
    std::wstring markup = L"[";
    AppendEscapedText(markup, text);
    EXPECT_EQ(markup,
              L"[" + platform::Utf8ToWide(platform::xml::EscapeText(platform::WideToUtf8(text))));
    EXPECT_EQ(markup, L"[Ж&lt;&amp;&gt;\"\t\n&#13;'");
    std::wstring attribute;
    AppendEscapedAttribute(attribute, text);
    EXPECT_EQ(attribute,
              platform::Utf8ToWide(platform::xml::EscapeAttribute(platform::WideToUtf8(text))));
    EXPECT_EQ(attribute, L"Ж&lt;&amp;&gt;&quot;&#9;&#10;&#13;'");
}

}  // namespace
