/*
 * Loads MTEXT strings into a rich edit control inside a host window and compares three views of
 * the result: the text shown, the effects of single characters and the MTEXT written back. A test
 * fills the control through SetMtext, or through SetWindowText for plain content, and then reads
 * it with the fixture's helpers. EffectsAt moves the selection to do its work, so the caret test
 * reads the selection straight after SetMtext.
 */
#include "controls/MtextRicheditCtrl.h"
#include "controls/tests/HostWindow.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;

class MtextRicheditTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(
            m_edit.Create(WS_VISIBLE | ES_MULTILINE, CRect(10, 100, 300, 200), &m_host, 3301));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        HostWindowTest::TearDown();
    }
    CString Written() {
        // The seed shows up in the comparison if GetMtext leaves its argument alone or appends to
        // it; the test of the empty control depends on this.
        CString mtext = L"stale";
        m_edit.GetMtext(mtext);
        return mtext;
    }
    // The effects of one character among the bits asked for.
    DWORD EffectsAt(long position, DWORD bits) {
        // The format is read from the selection, so exactly one character has to be selected.
        m_edit.SetSel(position, position + 1);
        CHARFORMAT2 format;
        m_edit.GetSelectionCharFormat(format);
        return format.dwEffects & bits;
    }
    std::wstring Shown() const { return TextOf(m_edit.m_hWnd); }

    CMtextRicheditCtrl m_edit;
};

constexpr DWORD kAll = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_SUBSCRIPT | CFE_SUPERSCRIPT;

TEST_F(MtextRicheditTest, BoldWordThenPlainText) {
    m_edit.SetMtext(L"\\Bbold\\b plain");
    EXPECT_EQ(Shown(), L"bold plain");
    for (long i = 0; i < 4; ++i) EXPECT_EQ(EffectsAt(i, kAll), CFE_BOLD) << i;
    // The off code stands before the space, so the space at index 4 is already plain.
    for (long i = 4; i < 10; ++i) EXPECT_EQ(EffectsAt(i, kAll), 0u) << i;
    EXPECT_EQ(Written(), L"\\Bbold\\b plain");
}

TEST_F(MtextRicheditTest, SubscriptAndSuperscriptGroups) {
    m_edit.SetMtext(L"H{\\H0.7x;\\S^2;}O");
    EXPECT_EQ(Shown(), L"H2O");
    EXPECT_EQ(EffectsAt(0, kAll), 0u);
    EXPECT_EQ(EffectsAt(1, kAll), CFE_SUBSCRIPT);
    EXPECT_EQ(EffectsAt(2, kAll), 0u);
    // A digit after the caret is a subscript, one before it a superscript. The writer puts \A1; in
    // front of a text with such a group, so this input does not come back unchanged, while the
    // next one, which already has it, does.
    EXPECT_EQ(Written(), L"\\A1;H{\\H0.7x;\\S^2;}O");
    m_edit.SetMtext(L"\\A1;m{\\H0.7x;\\S2^;}");
    EXPECT_EQ(Shown(), L"m2");
    EXPECT_EQ(EffectsAt(1, kAll), CFE_SUPERSCRIPT);
    EXPECT_EQ(Written(), L"\\A1;m{\\H0.7x;\\S2^;}");
}

TEST_F(MtextRicheditTest, ParagraphBreaksAreOneReturnEach) {
    m_edit.SetMtext(L"one\\Ptwo");
    EXPECT_EQ(Shown(), L"one\rtwo");
    EXPECT_EQ(m_edit.GetTextLength(), 7);
    EXPECT_EQ(Written(), L"one\\Ptwo");
}

TEST_F(MtextRicheditTest, UnknownCodesAndBracesStayLiteral) {
    // An ordinary pair of braces, a group that never closes, an unknown code letter and a single
    // backslash at the end.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"{abc}", L"{abc}"},
        {L"a{\\H0.7x;\\Sb", L"a{\\H0.7x;\\Sb"},
        {L"\\Qx", L"\\Qx"},
        {L"end\\", L"end\\"},
    };
    for (const auto& [mtext, shown] : cases) {
        m_edit.SetMtext(mtext);
        EXPECT_EQ(Shown(), shown) << mtext;
    }
}

TEST_F(MtextRicheditTest, AnEmptyControlGivesAnEmptyText) {
    m_edit.SetMtext(L"");
    EXPECT_EQ(Written(), L"");
}

TEST_F(MtextRicheditTest, ALoneOffCodeDoesNotSwitchTheAttributeOn) {
    // Code that toggled the attribute would turn bold on at the first \b.
    m_edit.SetMtext(L"\\ba\\ib\\lc");
    for (long i = 0; i < 3; ++i) EXPECT_EQ(EffectsAt(i, kAll), 0u) << i;
    EXPECT_EQ(Written(), L"abc");
}

TEST_F(MtextRicheditTest, ABackslashOfTheContentRoundTrips) {
    m_edit.SetWindowText(L"C:\\Bin");
    // Written with a single backslash, this path would read back as a bold code followed by "in".
    EXPECT_EQ(Written(), L"C:\\\\Bin");
    m_edit.SetMtext(L"C:\\\\Bin");
    EXPECT_EQ(Shown(), L"C:\\Bin");
    for (long i = 0; i < 6; ++i) EXPECT_EQ(EffectsAt(i, kAll), 0u) << i;
}

TEST_F(MtextRicheditTest, AttributesCombineAndEndTogether) {
    m_edit.SetMtext(L"\\I\\Lab\\i\\lcd\\Be");
    EXPECT_EQ(EffectsAt(0, kAll), CFE_ITALIC | CFE_UNDERLINE);
    EXPECT_EQ(EffectsAt(2, kAll), 0u);
    EXPECT_EQ(EffectsAt(4, kAll), CFE_BOLD);
    // Bold is still on where the text ends, and the writer adds no closing \b for it.
    EXPECT_EQ(Written(), L"\\I\\Lab\\i\\lcd\\Be");
}

TEST_F(MtextRicheditTest, WriterOutputsReadBackToThemselves) {
    const wchar_t* inputs[] = {L"\\Bbold\\b plain",
                               L"H{\\H0.7x;\\S^2;}O",
                               L"\\B\\Ione\\Ptwo\\b\\i three",
                               L"x{\\H0.7x;\\S2^;}\\Pnext\\\\path",
                               L"\\Ba{\\H0.7x;\\S^1;}b\\b c\\Lunder\\l",
                               L"\\A1;{\\H0.7x;\\S^lone;}",
                               L"plain {braces} and \\Q",
                               L"\\P\\P"};
    for (const wchar_t* input : inputs) {
        m_edit.SetMtext(input);
        // The first output is the reference, not the input, because the writer may add to a text,
        // as it does with \A1;.
        const CString first = Written();
        m_edit.SetMtext(first);
        EXPECT_EQ(Written(), first) << input;
    }
}

TEST_F(MtextRicheditTest, ANewTextDoesNotInheritTheAttributesOfTheOldOne) {
    m_edit.SetMtext(L"\\Bbold");
    m_edit.SetMtext(L"plain");
    EXPECT_EQ(EffectsAt(0, kAll), 0u);
    EXPECT_EQ(Written(), L"plain");
}

TEST_F(MtextRicheditTest, TheCaretEndsAfterTheFormattedCharacters) {
    m_edit.SetMtext(L"ab\\Pcd");
    long start = -1;
    long end = -1;
    m_edit.GetSel(start, end);
    // The text has five characters, ab, one return and cd, so this empty selection lies before the
    // d.
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 4);
}

}  // namespace
}  // namespace kest::controls
