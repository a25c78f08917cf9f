/*
 * Previews a text file of marks and, on OK, appends its points to the caller's array. Reading and
 * parsing are left to the MarkFile functions; the dialog supplies the separator and the header
 * flag from its controls. The file is read afresh for each preview and again on OK, so no lines
 * are kept between the two.
 */
#include "terrain/dialogs/SurfaceImportDlg.h"

#include <string>
#include <vector>

#include "common/text/Tokens.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "terrain/import/MarkFile.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace dtm {

BEGIN_MESSAGE_MAP(CSurfaceImportDlg, CAcUiDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_SEPARATOR, OnSeparatorChanged)
END_MESSAGE_MAP()

CSurfaceImportDlg::CSurfaceImportDlg(const CString& path, AcArray<AcGePoint3d>& points,
                                     CWnd* parent)
    : CAcUiDialog(IDD_SURFACE_IMPORT, parent), m_path(path), m_points(points) {}

void CSurfaceImportDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FILE_PREVIEW, m_preview);
    DDX_Control(exchange, IDC_HAS_HEADER, m_header);
    DDX_Control(exchange, IDC_SEPARATOR, m_separator);
}

BOOL CSurfaceImportDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_header.SetCheck(BST_CHECKED);
    SetWindowText(languagePack::txtImportTitle);
    const std::pair<int, const CString*> texts[] = {
        {IDC_FORMAT_GROUP, &languagePack::txtDataFormat},
        {IDC_HAS_HEADER, &languagePack::txtHasHeader},
        {IDC_SEPARATOR_LABEL, &languagePack::txtSeparator},
        {IDC_PREVIEW_GROUP, &languagePack::txtFilePreview},
        {IDCANCEL, &languagePack::txtCancel}};
    for (const auto& [id, text] : texts) GetDlgItem(id)->SetWindowText(*text);
    m_separator.ResetContent();
    // The position of an item is what Separator() passes to MarkFileSeparator, so the text must
    // list tab, space, semicolon and comma in that order.
    for (const CString& item : cmnCommonFuncs::TokenString(languagePack::txtSeparatorList, L";"))
        m_separator.AddString(item);
    // Selecting from code sends no CBN_SELCHANGE, which is why ShowPreview is called explicitly
    // below.
    m_separator.SetCurSel(0);
    // The edit control uses the font without owning it, so the font is kept in a member for as
    // long as the dialog object lives.
    m_previewFont = std::make_unique<CFont>();
    m_previewFont->CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              FIXED_PITCH | FF_MODERN, L"Courier New");
    m_preview.SetFont(m_previewFont.get(), TRUE);
    ShowPreview();
    return TRUE;
}

// With nothing selected the index is -1, which MarkFileSeparator turns into a tab.
wchar_t CSurfaceImportDlg::Separator() const { return MarkFileSeparator(m_separator.GetCurSel()); }

void CSurfaceImportDlg::ShowPreview() {
    std::vector<CString> lines;
    const bool read = ReadMarkFileLines(std::wstring(m_path.GetString()), lines);
    // A failed read empties the preview instead of leaving older text in it.
    m_preview.SetWindowText(read ? MarkFilePreview(lines, Separator()) : CString());
}

void CSurfaceImportDlg::OnSeparatorChanged() { ShowPreview(); }

void CSurfaceImportDlg::OnOK() {
    // The choices are taken from the controls before the base call ends the dialog.
    const wchar_t separator = Separator();
    const bool header = m_header.GetCheck() == BST_CHECKED;
    CAcUiDialog::OnOK();
    std::vector<CString> lines;
    if (!ReadMarkFileLines(std::wstring(m_path.GetString()), lines)) return;
    const AcArray<AcGePoint3d> read = MarkFilePoints(lines, separator, header);
    // Points are added behind those the caller already has; a file that could not be read adds
    // none.
    for (int index = 0; index < read.length(); ++index) m_points.append(read[index]);
}

}  // namespace dtm
