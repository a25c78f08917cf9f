#include "controls/MtextRicheditCtrl.h"

#include <utility>
#include <vector>

namespace kest::controls {

namespace {

constexpr const wchar_t* kStackedPrefix = L"\\A1;";
constexpr const wchar_t* kSubscriptOpen = L"{\\H0.7x;\\S^";
constexpr const wchar_t* kSuperscriptOpen = L"{\\H0.7x;\\S";
constexpr DWORD kStacked = CFM_SUBSCRIPT | CFM_SUPERSCRIPT;
constexpr DWORD kCodedAttributes = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | kStacked;

// The attribute codes: upper case switches on, lower case off.
struct AttributeCode {
    wchar_t on;
    wchar_t off;
    DWORD bit;
};
constexpr AttributeCode kAttributes[] = {
    {L'B', L'b', CFM_BOLD}, {L'I', L'i', CFM_ITALIC}, {L'L', L'l', CFM_UNDERLINE}};

// A stacked group at `open` ("{"): its text and what follows its "}"; none when it does
// not match.
struct StackedGroup {
    DWORD effect = 0;
    CString text;
    int next = 0;
};

bool ReadStackedGroup(const CString& mtext, int open, StackedGroup& group) {
    int start = 0;
    int tail = 0;
    if (mtext.Mid(open + 1, 10) == L"\\H0.7x;\\S^") {
        group.effect = CFE_SUBSCRIPT;
        start = open + 11;
        tail = 1;
    } else if (mtext.Mid(open + 1, 9) == L"\\H0.7x;\\S") {
        group.effect = CFE_SUPERSCRIPT;
        start = open + 10;
        tail = 2;
    } else {
        return false;
    }
    const int close = mtext.Find(L'}', start);
    if (close < 0) return false;
    group.text = mtext.Mid(start, std::max(0, close - start - tail));
    group.next = close + 1;
    return true;
}

CString Escaped(const CString& text) {
    CString escaped = text;
    escaped.Replace(L"\\", L"\\\\");
    return escaped;
}

void WriteRun(CString& out, const CHARFORMAT2& format, DWORD previousEffects, const CString& text) {
    for (const AttributeCode& code : kAttributes) {
        if ((format.dwMask & code.bit) == 0) continue;
        if ((format.dwEffects & code.bit) != 0)
            out += CString(L'\\') + code.on;
        else if ((previousEffects & code.bit) != 0)
            out += CString(L'\\') + code.off;
    }
    DWORD stacked = 0;
    if ((format.dwMask & kStacked) == kStacked)
        stacked = (format.dwEffects & CFE_SUBSCRIPT) != 0 ? CFE_SUBSCRIPT
                                                          : format.dwEffects & CFE_SUPERSCRIPT;
    if (stacked == 0) {
        out += Escaped(text);
        return;
    }
    if (out.Left(4) != kStackedPrefix) out.Insert(0, kStackedPrefix);
    out += stacked == CFE_SUBSCRIPT ? kSubscriptOpen : kSuperscriptOpen;
    out += text;
    out += stacked == CFE_SUBSCRIPT ? L";}" : L"^;}";
}

}  // namespace

CMtextRicheditCtrl::~CMtextRicheditCtrl() = default;

void CMtextRicheditCtrl::SetMtext(const CString& mtext) {
    SetSel(0, -1);
    CHARFORMAT2 running;
    GetSelectionCharFormat(running);
    // The old content lends its font, not the attributes the codes describe.
    running.dwMask |= kCodedAttributes;
    running.dwEffects &= ~kCodedAttributes;

    std::wstring text;
    std::vector<std::pair<int, CHARFORMAT2>> formats;
    auto produce = [&](wchar_t ch, const CHARFORMAT2* format) {
        if (format != nullptr) formats.emplace_back(static_cast<int>(text.size()), *format);
        text += ch;
    };
    bool escape = false;
    int i = mtext.Left(4) == kStackedPrefix ? 4 : 0;
    while (i < mtext.GetLength()) {
        const wchar_t ch = mtext[i];
        if (escape) {
            escape = false;
            ++i;
            bool known = false;
            for (const AttributeCode& code : kAttributes) {
                if (ch != code.on && ch != code.off) continue;
                running.dwMask |= code.bit;
                // An off code ends the attribute; it never turns it on.
                running.dwEffects =
                    ch == code.on ? running.dwEffects | code.bit : running.dwEffects & ~code.bit;
                known = true;
            }
            if (known) continue;
            if (ch == L'P') {
                produce(L'\r', nullptr);
            } else if (ch == L'\\') {
                produce(L'\\', &running);
            } else {
                produce(L'\\', nullptr);
                produce(ch, &running);
            }
            continue;
        }
        if (ch == L'\\') {
            escape = true;
            ++i;
            continue;
        }
        StackedGroup group;
        if (ch == L'{' && ReadStackedGroup(mtext, i, group)) {
            CHARFORMAT2 stacked = running;
            stacked.dwMask |= kStacked;
            stacked.dwEffects = (stacked.dwEffects & ~kStacked) | group.effect;
            for (int k = 0; k < group.text.GetLength(); ++k) produce(group.text[k], &stacked);
            i = group.next;
            continue;
        }
        produce(ch, &running);
        ++i;
    }
    if (escape) produce(L'\\', nullptr);

    SetWindowText(text.c_str());
    for (auto& [position, format] : formats) {
        SetSel(position, position + 1);
        SetSelectionCharFormat(format);
    }
    const long caret = static_cast<long>(formats.size());
    SetSel(caret, caret);
}

void CMtextRicheditCtrl::GetMtext(CString& mtext) {
    mtext.Empty();
    const long length = GetTextLength();
    if (length == 0) return;
    SetSel(0, 1);
    CHARFORMAT2 run;
    GetSelectionCharFormat(run);
    DWORD previousEffects = 0;
    CString runText;
    for (long position = 0; position < length; ++position) {
        SetSel(position, position + 1);
        const CString ch = GetSelText();
        if (ch.IsEmpty()) break;
        CHARFORMAT2 format;
        GetSelectionCharFormat(format);
        const bool paragraph = ch == L"\r";
        if (!paragraph && format.dwMask == run.dwMask && format.dwEffects == run.dwEffects) {
            runText += ch;
            continue;
        }
        if (!runText.IsEmpty()) WriteRun(mtext, run, previousEffects, runText);
        if (paragraph) {
            mtext += L"\\P";
            runText.Empty();
        } else {
            runText = ch;
        }
        previousEffects = run.dwEffects;
        run = format;
    }
    if (!runText.IsEmpty()) WriteRun(mtext, run, previousEffects, runText);
}

}  // namespace kest::controls
