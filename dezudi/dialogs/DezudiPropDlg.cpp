#include "dezudi/dialogs/DezudiPropDlg.h"

#include <memory>

#include "common/text/NumberText.h"
#include "dezudi/DezudiEntry.h"
#include "dezudi/DezudiTypes.h"
#include "dezudi/dialogs/LayerDefaults.h"
#include "dezudi/dialogs/PartDataPropDlg.h"
#include "dezudi/dialogs/PartViewPropDlg.h"
#include "dezudi/dialogs/UnionPropDlg.h"
#include "dezudi/resource.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/Input.h"

namespace {

constexpr DWORD kPushLike = 0x1000;
constexpr DWORD kPartListStyles = LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT;
// The first six buttons act on sections.
constexpr std::array<UINT, 9> kButtonIds = {
    IDC_TMPL_ADD_PART,    IDC_TMPL_EDIT_VIEW, IDC_TMPL_EDIT_DATA,
    IDC_TMPL_DELETE_PART, IDC_TMPL_PART_UP,   IDC_TMPL_PART_DOWN,
    IDC_TMPL_UNION_PROP,  IDC_TMPL_FROM_FILE, IDC_TMPL_FROM_DRAWING};
constexpr size_t kPartButtons = 6;

struct Column {
    const wchar_t* caption;
    int width;
};
constexpr Column kColumns[] = {{L"Название", 180}, {L"Отображение", 100}, {L"Высота", 50}};

CString OneLine(CString text) {
    text.Replace(L"\r\n", L" ");
    return text;
}

CString Quoted(const wchar_t* prefix, const CString& name) {
    CString text = prefix;
    text += L"\"" + name + L"\"?";
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDezudiPropDlg, CAcUiDialog)
ON_MESSAGE(kTypeListSelectionChanged, OnTemplateSelected)
ON_MESSAGE(kTypeListAfterAdd, OnTemplateAdded)
ON_MESSAGE(kTypeListBeforeRemove, OnTemplateRemoving)
ON_CONTROL(LBN_DBLCLK, IDC_TMPL_LIST, OnTemplateDoubleClick)
ON_NOTIFY(NM_DBLCLK, IDC_TMPL_PARTS, OnPartDoubleClick)
ON_NOTIFY(LVN_KEYDOWN, IDC_TMPL_PARTS, OnPartKeyDown)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_TMPL_PARTS, OnPartCustomDraw)
ON_BN_CLICKED(IDC_TMPL_ADD_PART, OnAddPart)
ON_BN_CLICKED(IDC_TMPL_EDIT_VIEW, OnEditView)
ON_BN_CLICKED(IDC_TMPL_EDIT_DATA, OnEditData)
ON_BN_CLICKED(IDC_TMPL_DELETE_PART, OnDeletePart)
ON_BN_CLICKED(IDC_TMPL_PART_UP, OnPartUp)
ON_BN_CLICKED(IDC_TMPL_PART_DOWN, OnPartDown)
ON_BN_CLICKED(IDC_TMPL_UNION_PROP, OnUnionProp)
ON_BN_CLICKED(IDC_TMPL_FROM_FILE, OnFromFile)
ON_BN_CLICKED(IDC_TMPL_FROM_DRAWING, OnFromDrawing)
END_MESSAGE_MAP()

CDezudiPropDlg::CDezudiPropDlg(dezudi::CDezudiTemplateHolder& fileTemplates,
                               dezudi::CDezudiTemplateHolder& drawingTemplates, const CString& name,
                               CWnd* parent, bool setupMode, bool showUnion)
    : CAcUiDialog(IDD_DEZUDI_PROP, parent),
      m_fileCopy(fileTemplates),
      m_fileTemplates(fileTemplates),
      m_drawingCopy(drawingTemplates),
      m_drawingTemplates(drawingTemplates),
      m_name(name),
      m_setupMode(setupMode),
      m_initialUnion(showUnion) {
    m_fromFile = name.IsEmpty() || m_drawingCopy.GetNameVec().empty();
    m_fromDrawing = !m_fromFile;
}

const DezudiTmpl* CDezudiPropDlg::GetChosenTemplate(const CString*& name, bool& fromDrawing) {
    name = m_current != nullptr ? &m_current->name : nullptr;
    fromDrawing = m_fromDrawing;
    return m_current;
}

void CDezudiPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Check(exchange, IDC_TMPL_UNION, m_showUnion);
    DDX_Control(exchange, IDC_TMPL_LIST, m_templateList);
    DDX_Control(exchange, IDC_TMPL_PARTS, m_partList);
    for (size_t index = 0; index < kButtonIds.size(); ++index)
        DDX_Control(exchange, static_cast<int>(kButtonIds[index]), m_buttons[index]);
}

BOOL CDezudiPropDlg::OnInitDialog() {
    SetDialogName(L"Настройка шаблона подвала");
    CAcUiDialog::OnInitDialog();
    for (CAdUiBitmapButton& button : m_buttons) button.AutoLoad();
    m_buttons[7].ModifyStyle(0, kPushLike);
    m_buttons[8].ModifyStyle(0, kPushLike);
    m_templateList.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE);
    SetWindowText(m_setupMode ? L"Настройка шаблона подвала" : L"Выбор шаблона подвала");
    m_buttons[7].EnableWindow(!m_setupMode);
    m_buttons[8].EnableWindow(!m_setupMode);
    FillTemplateList();
    bool found = false;
    for (int index = 0; index < m_templateList.GetCount() && !found; ++index) {
        if (m_templateList.GetItemText(index) != m_name) continue;
        m_templateList.SelectItem(index);
        m_showUnion = m_initialUnion ? 1 : 0;
        found = true;
    }
    OnTemplateSelected(IDC_TMPL_LIST, 0);
    m_partList.SetExtendedStyle(m_partList.GetExtendedStyle() | kPartListStyles);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_partList.InsertColumn(column, kColumns[column].caption, LVCFMT_LEFT,
                                kColumns[column].width);
    GetColumnSizes(&m_partList);
    m_templateList.SetFont(m_partList.GetFont());
    FillPartList();
    GetDlgItem(IDC_TMPL_UNION)->EnableWindow(!m_setupMode);
    UpdateData(FALSE);
    return TRUE;
}

dezudi::CDezudiTemplateHolderCopy& CDezudiPropDlg::CurrentCopy() {
    return m_fromFile || m_setupMode ? m_fileCopy : m_drawingCopy;
}

CString& CDezudiPropDlg::LastName() {
    return &CurrentCopy() == &m_fileCopy ? m_lastFileName : m_lastDrawingName;
}

DezudiTmpl* CDezudiPropDlg::ResolveTemplate() {
    const int selected = m_templateList.GetSelItem();
    m_current = selected >= 0 ? CurrentCopy()[m_templateList.GetItemText(selected)] : nullptr;
    if (m_current == nullptr) m_current = CurrentCopy()[LastName()];
    return m_current;
}

void CDezudiPropDlg::FillTemplateList() {
    while (m_templateList.GetCount() > 0) m_templateList.RemoveItem(0);
    const std::vector<CString> names = CurrentCopy().GetNameVec();
    if (&CurrentCopy() == &m_fileCopy && names.empty())
        MessageBox(L"Не удалось загрузить файл шаблонов подвала!", nullptr, MB_OK);
    for (const CString& name : names) m_templateList.AddItem(name);
    m_templateList.SelectItem(0);
    OnTemplateSelected(IDC_TMPL_LIST, 0);
}

void CDezudiPropDlg::SelectTemplate(const CString& name) {
    for (int index = 0; index < m_templateList.GetCount(); ++index)
        if (m_templateList.GetItemText(index) == name) m_templateList.SelectItem(index);
    OnTemplateSelected(IDC_TMPL_LIST, 0);
}

LRESULT CDezudiPropDlg::OnTemplateSelected(WPARAM control, LPARAM) {
    if (control != IDC_TMPL_LIST || m_partList.m_hWnd == nullptr) return 0;
    const int selected = m_templateList.GetSelItem();
    if (selected >= 0) {
        const CString name = m_templateList.GetItemText(selected);
        if (CurrentCopy()[name] != nullptr) LastName() = name;
        EnablePartButtons(true);
        FillPartList();
        return 0;
    }
    if (m_templateList.GetCount() == 0) {
        m_partList.DeleteAllItems();
        EnablePartButtons(false);
    }
    m_current = nullptr;
    return 0;
}

LRESULT CDezudiPropDlg::OnTemplateAdded(WPARAM control, LPARAM) {
    if (control != IDC_TMPL_LIST || m_templateList.GetCount() == 0) return 0;
    const int selected = m_templateList.GetSelItem();
    const CString name = m_templateList.GetItemText(selected);
    if (name.IsEmpty()) return -1;
    const bool taken = CurrentCopy()[name] != nullptr;
    // A name already in the list would replace that template by an empty one.
    if (!taken || AskYesNo(Quoted(L"Заменить шаблон ", name))) {
        auto tmpl = std::make_shared<DezudiTmpl>();
        tmpl->name = name;
        auto style = std::make_unique<UnionStyleInfo>();
        style->name = name;
        ApplyLayerDefaults(m_fileTemplates.GetLayerMap(), {&style->cell.border},
                           {&style->object.lineOpt, &style->object.textOpt});
        DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
        CurrentCopy().AddNewTemplate(tmpl);
    }
    if (taken) {
        FillTemplateList();
        SelectTemplate(name);
        return 0;
    }
    m_templateList.SelectItem(selected);
    OnTemplateSelected(IDC_TMPL_LIST, 0);
    return 0;
}

LRESULT CDezudiPropDlg::OnTemplateRemoving(WPARAM control, LPARAM) {
    if (control != IDC_TMPL_LIST || m_templateList.GetSelItem() < 0) return 0;
    DezudiTmpl* tmpl = ResolveTemplate();
    if (tmpl == nullptr) return 0;
    if (!AskYesNo(Quoted(L"Удалить шаблон ", tmpl->name))) return 0;
    CurrentCopy().Delete(CString(tmpl->name));
    m_current = nullptr;
    m_partList.DeleteAllItems();
    EnablePartButtons(false);
    return 1;
}

void CDezudiPropDlg::FillPartList() {
    if (ResolveTemplate() == nullptr) return;
    m_partList.DeleteAllItems();
    for (Node* node : m_current->GetOnlyParts()) {
        const PartStyleInfo* style = node->item.GetSection();
        const int row = m_partList.InsertItem(m_partList.GetItemCount(),
                                              style != nullptr ? OneLine(style->title) : CString());
        m_partList.SetItemData(row, reinterpret_cast<DWORD_PTR>(node));
        if (style == nullptr) continue;
        if (!style->dataKeys.empty())
            m_partList.SetItemText(
                row, 1,
                dezudi::GetTypeStr(static_cast<dezudi::Type>(style->dataKeys.front().dataType)));
        m_partList.SetItemText(
            row, 2, cmnCommonFuncs::double2string(style->part.height, 1, 0.0, true, false));
    }
}

void CDezudiPropDlg::SelectPart(int row) {
    if (row < 0 || row >= m_partList.GetItemCount() || !m_partList.EnsureVisible(row, FALSE))
        return;
    m_partList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED | 0x20,
                            LVIS_SELECTED | LVIS_FOCUSED | 0x20);
}

void CDezudiPropDlg::EnablePartButtons(bool enable) {
    for (size_t index = 0; index < kPartButtons; ++index)
        if (m_buttons[index].m_hWnd != nullptr) m_buttons[index].EnableWindow(enable);
}

int CDezudiPropDlg::FirstSelectedPart() const { return m_partList.GetNextItem(-1, LVNI_SELECTED); }

PartStyleInfo* CDezudiPropDlg::PartStyle(int row) const {
    if (row < 0 || row >= m_partList.GetItemCount()) return nullptr;
    const auto* node = reinterpret_cast<const Node*>(m_partList.GetItemData(row));
    return node != nullptr && node->item.IsSection() ? node->item.GetSection() : nullptr;
}

bool CDezudiPropDlg::AskYesNo(const CString& text) {
    return MessageBox(text, nullptr, MB_ICONWARNING | MB_YESNO) == IDYES;
}

void CDezudiPropDlg::OnAddPart() {
    PartStyleInfo style;
    style.headObject.textOpt = m_fileTemplates.GetTextOpt();
    style.workObject.textOpt = m_fileTemplates.GetTextOpt();
    style.dataKeys.emplace_back();
    CPartViewPropDlg view(&style, &m_fileTemplates.GetLayerMap(), this, 1);
    if (view.DoModal() != IDOK || ResolveTemplate() == nullptr) return;
    if (m_current->tree.Root() == nullptr) m_current->tree.SetRoot(DezudiTmplItem());
    Node* root = m_current->tree.Root();
    if (root->children.size() != 1 || !root->children.front()->item.IsUnion()) return;
    DezudiTmplTree::AddChild(root->children.front().get(),
                             DezudiTmplItem(std::make_unique<PartStyleInfo>(style)));
    FillPartList();
    SelectPart(m_partList.GetItemCount() - 1);
}

void CDezudiPropDlg::OnEditView() {
    const int row = FirstSelectedPart();
    PartStyleInfo* style = PartStyle(row);
    if (style == nullptr) return;
    CPartViewPropDlg view(style, &m_fileTemplates.GetLayerMap(), this, 0);
    if (view.DoModal() != IDOK) return;
    FillPartList();
    SelectPart(row);
}

void CDezudiPropDlg::OnEditData() {
    const int row = FirstSelectedPart();
    PartStyleInfo* style = PartStyle(row);
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (style == nullptr || host == nullptr) return;
    PartStyleInfo edited = *style;
    dezudi::IDezudiInterface* data = host->GetDezudiInterface(CString());
    if (data == nullptr) return;
    CPartDataPropDlg dialog(&edited, data, this);
    if (dialog.DoModal() == IDOK) *style = edited;
    host->ReleaseDezudiInterface(CString());
    FillPartList();
    SelectPart(row);
}

void CDezudiPropDlg::OnDeletePart() {
    const int row = FirstSelectedPart();
    if (row < 0) return;
    auto* node = reinterpret_cast<Node*>(m_partList.GetItemData(row));
    const PartStyleInfo* style = PartStyle(row);
    if (style == nullptr || !AskYesNo(Quoted(L"Удалить раздел ", style->title))) return;
    if (ResolveTemplate() == nullptr) return;
    m_current->tree.Unlink(node);
    FillPartList();
    SelectPart(std::min(row, m_partList.GetItemCount() - 1));
}

void CDezudiPropDlg::MovePart(int step) {
    const int row = FirstSelectedPart();
    const int other = row + step;
    if (row < 0 || other < 0 || other >= m_partList.GetItemCount()) return;
    PartStyleInfo* first = PartStyle(row);
    PartStyleInfo* second = PartStyle(other);
    if (first == nullptr || second == nullptr) return;
    std::swap(*first, *second);
    FillPartList();
    SelectPart(other);
}

void CDezudiPropDlg::OnPartUp() {
    MovePart(-1);
    m_partList.SetFocus();
}

void CDezudiPropDlg::OnPartDown() {
    MovePart(1);
    m_partList.SetFocus();
}

void CDezudiPropDlg::OnPartDoubleClick(NMHDR*, LRESULT* result) {
    OnEditView();
    *result = 0;
}

void CDezudiPropDlg::OnPartKeyDown(NMHDR* notice, LRESULT* result) {
    *result = 0;
    const UINT key = reinterpret_cast<NMLVKEYDOWN*>(notice)->wVKey;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // The list then moves its own selection by the arrow; it is put back at the moved row.
    if (key == VK_UP && control) {
        OnPartUp();
        SelectPart(FirstSelectedPart() + 1);
    } else if (key == VK_DOWN && control) {
        OnPartDown();
        SelectPart(FirstSelectedPart() - 1);
    } else if (key == VK_INSERT) {
        OnAddPart();
    } else if (key == VK_DELETE) {
        OnDeletePart();
    } else if (key == VK_F2) {
        OnEditView();
    } else if (key == VK_F3) {
        OnEditData();
    }
}

void CDezudiPropDlg::OnPartCustomDraw(NMHDR*, LRESULT* result) {
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        if (m_partList.GetColumnWidth(column) < m_minColumnWidth)
            m_partList.SetColumnWidth(column, m_minColumnWidth);
    *result = CDRF_DODEFAULT;
}

void CDezudiPropDlg::OnUnionProp() {
    if (ResolveTemplate() == nullptr || m_templateList.GetSelItem() < 0) {
        MessageBox(L"Шаблон не выбран!", nullptr, MB_ICONWARNING | MB_OK);
        return;
    }
    Node* root = m_current->tree.Root();
    if (root == nullptr || root->children.size() != 1) return;
    DezudiTmplItem& item = root->children.front()->item;
    if (!item.IsUnion() || item.GetUnion() == nullptr) return;
    UnionStyleInfo style = *item.GetUnion();
    CString name = m_current->name;
    CUnionPropDlg dialog(&style, &m_fileTemplates.GetLayerMap(), &name, this);
    if (dialog.DoModal() != IDOK) return;
    m_current->name = name;
    *item.GetUnion() = style;
    LastName() = name;
    FillTemplateList();
    SelectTemplate(name);
}

void CDezudiPropDlg::OnFromFile() {
    m_fromFile = true;
    m_fromDrawing = false;
    FillTemplateList();
}

void CDezudiPropDlg::OnFromDrawing() {
    m_fromFile = false;
    m_fromDrawing = true;
    FillTemplateList();
}

void CDezudiPropDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // The choice is read after the list is gone.
    ResolveTemplate();
    if (!m_setupMode && m_fromFile && m_current != nullptr) {
        if (DezudiTmpl* same = m_drawingCopy[m_current->name])
            *same = *m_current;
        else
            m_drawingCopy.AddNewTemplate(std::make_shared<DezudiTmpl>(*m_current));
    }
    m_fileTemplates = m_fileCopy;
    m_drawingTemplates = m_drawingCopy;
    SaveColumnSizes(&m_partList);
    EndDialog(IDOK);
}
