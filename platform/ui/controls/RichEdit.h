#pragma once
// The rich edit control: text whose paragraph breaks are one carriage return each, with a
// character format per character, a selection and the format of what is typed next.

#include "platform/ui/controls/Edit.h"

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_PROTECTED = 0x00000010;
inline constexpr DWORD CFM_LINK = 0x00000020;
inline constexpr DWORD CFM_SUBSCRIPT = 0x00030000;
inline constexpr DWORD CFM_SUPERSCRIPT = CFM_SUBSCRIPT;
inline constexpr DWORD CFM_WEIGHT = 0x00400000;
inline constexpr DWORD CFM_BACKCOLOR = 0x04000000;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_OFFSET = 0x10000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFE_BOLD = CFM_BOLD;
inline constexpr DWORD CFE_ITALIC = CFM_ITALIC;
inline constexpr DWORD CFE_UNDERLINE = CFM_UNDERLINE;
inline constexpr DWORD CFE_STRIKEOUT = CFM_STRIKEOUT;
inline constexpr DWORD CFE_SUBSCRIPT = 0x00010000;
inline constexpr DWORD CFE_SUPERSCRIPT = 0x00020000;
inline constexpr DWORD CFE_AUTOCOLOR = CFM_COLOR;

inline constexpr UINT EM_EXGETSEL = WM_USER + 52;
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;
inline constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
inline constexpr UINT EM_GETSELTEXT = WM_USER + 62;
inline constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;

inline constexpr WPARAM SCF_DEFAULT = 0x0000;
inline constexpr WPARAM SCF_SELECTION = 0x0001;
inline constexpr WPARAM SCF_ALL = 0x0004;

inline constexpr const wchar_t* RICHEDIT_CLASS = L"RichEdit20W";

struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

struct CHARFORMAT2W {
    UINT cbSize = sizeof(CHARFORMAT2W);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    WCHAR szFaceName[32] = {};
    WORD wWeight = 0;
    SHORT sSpacing = 0;
    COLORREF crBackColor = 0;
    DWORD lcid = 0;
    DWORD dwCookie = 0;
    SHORT sStyle = 0;
    WORD wKerning = 0;
    BYTE bUnderlineType = 0;
    BYTE bAnimation = 0;
    BYTE bRevAuthor = 0;
    BYTE bUnderlineColor = 0;
};
using CHARFORMAT2 = CHARFORMAT2W;

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    CString GetSelText() const;
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE);
    // The mask tells which attributes are the same over the whole selection.
    DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;
    BOOL SetSelectionCharFormat(CHARFORMAT2& format);
    DWORD GetDefaultCharFormat(CHARFORMAT2& format) const;
    BOOL SetDefaultCharFormat(CHARFORMAT2& format);
    long GetTextLength() const;
};
