// A text that many keys take, worked out once: a key set from it holds, shows and writes what a
// key set from the text itself does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/start/KeyText.h"
#include "converters/start/NumberText.h"
#include "converters/start/STARTModel.h"
#include "converters/start/tests/StartTestSupport.h"

namespace {

// Nodes numbered from a text each, and from its key text, in two models saved alike.
void ExpectSetAlike(const std::vector<std::wstring>& texts,
                    const std::vector<start::KeyText>& keyTexts) {
    start::CSTARTModel fromTexts;
    fromTexts.Init();
    start::CSTARTModel fromKeyTexts;
    fromKeyTexts.Init();
    for (std::size_t at = 0; at < texts.size(); ++at) {
        start::CNode& node = fromTexts.GetNodeSect4M().AppendNew();
        node.Init();
        node.SetSnode(texts[at]);
        start::CNode& keyed = fromKeyTexts.GetNodeSect4M().AppendNew();
        keyed.Init();
        keyed.SetSnode(keyTexts[at]);
    }
    EXPECT_EQ(starttest::SavedModel(fromKeyTexts), starttest::SavedModel(fromTexts));
    auto keyed = fromKeyTexts.GetNodeList().begin();
    std::size_t at = 0;
    for (const start::CNode& node : fromTexts.GetNodeList()) {
        SCOPED_TRACE(testing::Message() << "text " << at++);
        starttest::ExpectSameKeys(*keyed++, node);
    }
}

TEST(StartKeyText, ANumbersKeyTextIsItsDecimalTextSetOnTheKey) {
    const std::vector<int> numbers{
        0, 1, -1, 9, 10, 99, 1000, 123456, 1000000, 2147483647, -2147483647 - 1};
    std::vector<std::wstring> texts;
    std::vector<start::KeyText> keyTexts;
    for (const int number : numbers) {
        texts.push_back(start::IntToText(number));
        keyTexts.emplace_back(number);
    }
    ExpectSetAlike(texts, keyTexts);
}

TEST(StartKeyText, AnyTextsKeyTextIsTheTextSetOnTheKey) {
    const std::vector<std::wstring> texts{
        L"",
        L"7",
        L"-12",
        L"12345678901234",
        L"123456789012345",
        L"Узел 5",
        L"УТ-1 узел трассы длиннее",
        L"a\r\nb",
        L"\u4e2d",
        L"€ 5",
        std::wstring(1, L'\0') + L"x",
    };
    std::vector<start::KeyText> keyTexts;
    for (const std::wstring& text : texts) keyTexts.emplace_back(text);
    ExpectSetAlike(texts, keyTexts);
    for (std::size_t at = 0; at < texts.size(); ++at)
        EXPECT_EQ(keyTexts[at].Text(), texts[at]) << at;
}

// A key whose text has been asked for keeps it, and a reference held to it shows each later
// value, whether set as a text or as a key text.
TEST(StartKeyText, AKeyThatKeepsItsTextShowsTheKeyTextSetLater) {
    start::CNode node;
    node.Init();
    node.SetSnode(L"4");
    const std::wstring& held = node.GetSnode();
    EXPECT_EQ(held, L"4");
    for (const std::wstring& text : {std::wstring(L"12"), std::wstring(L"Узел 3"),
                                     std::wstring(L"a node name of many characters")}) {
        node.SetSnode(start::KeyText(text));
        EXPECT_EQ(held, text);
        EXPECT_EQ(&node.GetSnode(), &held);
    }
    node.SetSnode(start::KeyText(-35));
    EXPECT_EQ(held, L"-35");
}

}  // namespace
