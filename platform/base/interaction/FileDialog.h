#pragma once
// The MFC file dialog, answered through the interaction service: DoModal
// shows the request there and takes the queued choice. A choice the dialog
// would refuse (a missing file under OFN_FILEMUSTEXIST, a missing folder
// under OFN_PATHMUSTEXIST, a folder, an existing file the user will not
// replace under OFN_OVERWRITEPROMPT) is passed over for the next answer. One
// file is chosen at a time unless OFN_ALLOWMULTISELECT allows several of one
// folder; the names go to the name buffer (lpstrFile) as Win32 writes them,
// and a choice the buffer cannot hold fails the dialog (IDCANCEL).

#include <string>
#include <vector>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

class CWnd;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The parts of the Win32 request that the layer's dialogs use.
struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    const wchar_t* lpstrFilter;  // pairs of zero-ended texts, ended by a second zero
    DWORD nFilterIndex;
    const wchar_t* lpstrInitialDir;
    const wchar_t* lpstrTitle;
    DWORD Flags;
    const wchar_t* lpstrDefExt;
    // The chosen names: one path, or with several the folder and then each name, each
    // ended by a zero and the whole by a second one.
    wchar_t* lpstrFile;
    DWORD nMaxFile;
};

// Where GetNextPathName reads next; null after the last name.
struct KestNamePosition;
using POSITION = KestNamePosition*;

class CFileDialog {
public:
    // `filter` in the MFC form "description|pattern|...||".
    explicit CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension = nullptr,
                         LPCWSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCWSTR filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                         BOOL vistaStyle = TRUE);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();

    // The chosen path (the first of several); its name; the name's extension
    // without the point; the name without it.
    CString GetPathName() const { return m_chosen; }
    // The chosen paths one after the other, read from the name buffer.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    OPENFILENAMEW m_ofn;

private:
    bool Accepts(const std::vector<std::wstring>& paths) const;
    // Asks Yes or No, as a save dialog does before it names an existing file.
    bool ConfirmsOverwrite(const std::wstring& path) const;
    bool AcceptsOne(const std::wstring& path) const;
    std::wstring FilterAsGiven() const;
    // False when the buffer cannot hold them.
    bool WriteNames(const std::vector<std::wstring>& paths);

    bool m_open;
    std::wstring m_defaultExtension;
    std::wstring m_fileName;
    std::wstring m_filter;         // the zero-separated form m_ofn points to
    std::vector<wchar_t> m_names;  // the buffer m_ofn points to until the caller gives one
    CString m_chosen;
};
