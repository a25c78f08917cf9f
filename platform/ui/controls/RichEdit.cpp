#include "platform/ui/controls/RichEdit.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

// The attributes a character carries; the mask of a single character has them all.
constexpr DWORD kEffectBits =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK;
constexpr DWORD kFullMask = kEffectBits | CFM_SUBSCRIPT | CFM_COLOR | CFM_SIZE | CFM_FACE;

struct CharFormat {
    DWORD effects = CFE_AUTOCOLOR;
    LONG height = 200;
    COLORREF color = 0;
    std::wstring face = L"Arial";

    void Apply(const CHARFORMAT2W& format) {
        const DWORD bits = format.dwMask & (kEffectBits | CFM_SUBSCRIPT |
                                            (format.dwMask & CFM_COLOR ? CFE_AUTOCOLOR : 0));
        effects = (effects & ~bits) | (format.dwEffects & bits);
        if ((format.dwMask & CFM_COLOR) != 0) color = format.crTextColor;
        if ((format.dwMask & CFM_SIZE) != 0) height = format.yHeight;
        if ((format.dwMask & CFM_FACE) != 0) face = format.szFaceName;
    }
    void Fill(CHARFORMAT2W& format) const {
        format.dwEffects = effects;
        format.yHeight = height;
        format.crTextColor = color;
        std::wcsncpy(format.szFaceName, face.c_str(), 31);
    }
};

// The mask bits on which two formats differ.
DWORD Differences(const CharFormat& a, const CharFormat& b) {
    DWORD differ = 0;
    for (const DWORD bit :
         {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT, CFM_PROTECTED, CFM_LINK})
        if ((a.effects & bit) != (b.effects & bit)) differ |= bit;
    if ((a.effects & CFM_SUBSCRIPT) != (b.effects & CFM_SUBSCRIPT)) differ |= CFM_SUBSCRIPT;
    if (a.color != b.color || (a.effects & CFE_AUTOCOLOR) != (b.effects & CFE_AUTOCOLOR))
        differ |= CFM_COLOR;
    if (a.height != b.height) differ |= CFM_SIZE;
    if (a.face != b.face) differ |= CFM_FACE;
    return differ;
}

class RichEditState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_SETTEXT:
                SetText(window, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
                return TRUE;
            case EM_SETSEL:
                Select(static_cast<LONG>(static_cast<std::intptr_t>(wParam)),
                       static_cast<LONG>(lParam));
                return 0;
            case EM_EXSETSEL: {
                const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
                if (range != nullptr) Select(range->cpMin, range->cpMax);
                return m_end;
            }
            case EM_EXGETSEL:
                if (lParam != 0) *reinterpret_cast<CHARRANGE*>(lParam) = CHARRANGE{m_start, m_end};
                return 0;
            case EM_GETSELTEXT: {
                const std::wstring selected = m_text.substr(
                    static_cast<std::size_t>(m_start), static_cast<std::size_t>(m_end - m_start));
                if (lParam == 0) return 0;
                std::wmemcpy(reinterpret_cast<LPWSTR>(lParam), selected.c_str(),
                             selected.size() + 1);
                return static_cast<LRESULT>(selected.size());
            }
            case EM_GETCHARFORMAT:
                return GetFormat(wParam, reinterpret_cast<CHARFORMAT2W*>(lParam));
            case EM_SETCHARFORMAT:
                return SetFormat(wParam, reinterpret_cast<const CHARFORMAT2W*>(lParam));
            case EM_REPLACESEL:
                Replace(window, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
                return 0;
            case WM_CHAR:
                if (wParam == 8) {
                    if (m_start == m_end && m_start > 0) --m_start;
                    Replace(window, L"");
                } else if (wParam == 13 || wParam >= 32) {
                    Replace(window, std::wstring(1, static_cast<wchar_t>(wParam)));
                }
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

private:
    static std::wstring OneReturnPerBreak(const std::wstring& text) {
        std::wstring kept;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
            kept += text[i] == L'\n' ? L'\r' : text[i];
        }
        return kept;
    }

    void SetText(HWND window, const std::wstring& text) {
        m_text = OneReturnPerBreak(text);
        m_formats.assign(m_text.size(), m_default);
        m_start = m_end = 0;
        DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    }

    void Select(LONG start, LONG end) {
        const LONG length = static_cast<LONG>(m_text.size());
        if (start < 0) {
            m_start = m_end;
            return;
        }
        if (end < 0 || end > length) end = length;
        start = std::min(start, length);
        m_start = std::min(start, end);
        m_end = std::max(start, end);
    }

    void Replace(HWND window, const std::wstring& inserted) {
        const std::wstring added = OneReturnPerBreak(inserted);
        const CharFormat format =
            m_start > 0 ? m_formats[static_cast<std::size_t>(m_start - 1)] : m_insertion;
        m_text.replace(static_cast<std::size_t>(m_start), static_cast<std::size_t>(m_end - m_start),
                       added);
        m_formats.erase(m_formats.begin() + m_start, m_formats.begin() + m_end);
        m_formats.insert(m_formats.begin() + m_start, added.size(), format);
        m_start = m_end = m_start + static_cast<LONG>(added.size());
        DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
    }

    LRESULT GetFormat(WPARAM which, CHARFORMAT2W* format) const {
        if (format == nullptr) return 0;
        if (which == SCF_DEFAULT || m_start == m_end) {
            (which == SCF_DEFAULT ? m_default : m_insertion).Fill(*format);
            format->dwMask = kFullMask;
            return kFullMask;
        }
        const CharFormat& first = m_formats[static_cast<std::size_t>(m_start)];
        DWORD mask = kFullMask;
        for (LONG i = m_start + 1; i < m_end; ++i)
            mask &= ~Differences(first, m_formats[static_cast<std::size_t>(i)]);
        first.Fill(*format);
        format->dwMask = mask;
        return mask;
    }

    LRESULT SetFormat(WPARAM which, const CHARFORMAT2W* format) {
        if (format == nullptr) return FALSE;
        if (which == SCF_DEFAULT || which == SCF_ALL) m_default.Apply(*format);
        if (which == SCF_ALL)
            for (CharFormat& each : m_formats) each.Apply(*format);
        if (which == SCF_SELECTION) {
            if (m_start == m_end) m_insertion.Apply(*format);
            for (LONG i = m_start; i < m_end; ++i)
                m_formats[static_cast<std::size_t>(i)].Apply(*format);
        }
        return TRUE;
    }

    std::wstring m_text;
    std::vector<CharFormat> m_formats;
    CharFormat m_default;
    CharFormat m_insertion;
    LONG m_start = 0;
    LONG m_end = 0;
};

const bool registered = platform::ui::RegisterControlClass(
    RICHEDIT_CLASS, [] { return std::unique_ptr<platform::ui::ControlState>(new RichEditState); });

}  // namespace

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(RICHEDIT_CLASS, nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end) {
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    CHARRANGE range;
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

CString CRichEditCtrl::GetSelText() const {
    long start = 0;
    long end = 0;
    GetSel(start, end);
    std::wstring buffer(static_cast<std::size_t>(end - start) + 1, L'\0');
    const auto count = SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(count));
    return CString(std::move(buffer));
}

void CRichEditCtrl::ReplaceSel(LPCWSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

long CRichEditCtrl::GetTextLength() const {
    return static_cast<long>(SendMessage(WM_GETTEXTLENGTH));
}
