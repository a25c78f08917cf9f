#include "bom/dialogs/XmlEditorDlg.h"

#include <algorithm>

#include "bom/construction/NumberedName.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/dialogs/DrawingGlance.h"
#include "bom/dialogs/SelectedText.h"
#include "bom/dialogs/XmlItemText.h"
#include "bom/dialogs/XmlViewDraft.h"
#include "bom/resource.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/interact/PointPrompts.h"

using spec::dialogs::EditLevel;

namespace {

constexpr LPCWSTR kCaption = L"Редактор *.xml";
constexpr LPCWSTR kNoDevice = L"emptyProduct";
constexpr LPCWSTR kNoView = L"emptyVeiwe";
constexpr int kMinColumnWidth = 20;
constexpr int kColumnWidth = 80;

auto FindVariant(std::vector<cdProduct>& variants, const CString& gost) {
    return std::find_if(variants.begin(), variants.end(),
                        [&](const cdProduct& variant) { return variant.gost == gost; });
}

}  // namespace

BEGIN_MESSAGE_MAP(CXmlEditorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_XML_DRAWING, OnLookAtDrawing)
ON_BN_CLICKED(IDC_XML_CHOOSE, OnChooseValues)
ON_BN_CLICKED(IDC_XML_SAVE, OnSave)
ON_BN_CLICKED(IDC_XML_NEW_DEVICE, OnNewDevice)
ON_BN_CLICKED(IDC_XML_ADD_GOST, OnAddGost)
ON_BN_CLICKED(IDC_XML_ADD_VIEW, OnAddView)
ON_BN_CLICKED(IDC_XML_TO_DRAFT, OnToDraft)
ON_BN_CLICKED(IDC_XML_DELETE, OnDelete)
ON_CONTROL(CBN_SELCHANGE, IDC_XML_PRIMITIVES, OnPrimitiveChosen)
ON_CONTROL(CBN_SELCHANGE, IDC_XML_OPERATIONS, OnOperationChosen)
ON_NOTIFY(NM_DBLCLK, IDC_XML_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

CXmlEditorDlg::CXmlEditorDlg(CCatalogue& catalogue, CDeviceConstructHolder& holder,
                             const CString& snippetsPath, const CDeviceOpt& options, CWnd* parent)
    : CAcUiDialog(IDD_XML_EDITOR, parent),
      m_catalogue(catalogue),
      m_holder(holder),
      m_snippetsPath(snippetsPath),
      m_options(options) {}

void CXmlEditorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_XML_NEW_DEVICE, m_newDeviceButton);
    DDX_Control(exchange, IDC_XML_ADD_GOST, m_addGostButton);
    DDX_Control(exchange, IDC_XML_ADD_VIEW, m_addViewButton);
    DDX_Control(exchange, IDC_XML_TO_DRAFT, m_toDraftButton);
    DDX_Control(exchange, IDC_XML_SAVE, m_saveButton);
    DDX_Control(exchange, IDC_XML_DELETE, m_deleteButton);
    DDX_Control(exchange, IDC_XML_DRAWING, m_drawingButton);
    DDX_Control(exchange, IDC_XML_TREE, m_tree);
    DDX_Control(exchange, IDC_XML_PRIMITIVES, m_primitives);
    DDX_Control(exchange, IDC_XML_OPERATIONS, m_operations);
    DDX_Control(exchange, IDC_XML_TEXT, m_text);
    DDX_Control(exchange, IDC_XML_VALUES, m_values);
}

BOOL CXmlEditorDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_devices = m_holder.GetDevice();
    m_item = {};
    for (CAdUiBitmapButton* button :
         {&m_newDeviceButton, &m_addGostButton, &m_addViewButton, &m_toDraftButton, &m_saveButton,
          &m_deleteButton, static_cast<CAdUiBitmapButton*>(&m_drawingButton)})
        button->AutoLoad();
    m_values.SetExtendedStyle(m_values.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                              LVS_EX_GRIDLINES);
    m_values.SetMinColumnWidth(kMinColumnWidth);
    m_values.InsertColumn(0, L"Свойство", LVCFMT_LEFT, kColumnWidth);
    m_values.InsertColumn(1, L"Значение", LVCFMT_LEFT, kColumnWidth);
    ReadSnippets();
    BuildTree();
    m_text.SetLimitText(0);
    return TRUE;
}

void CXmlEditorDlg::ReadSnippets() {
    m_snippets = spec::dialogs::ReadXmlSnippets(m_snippetsPath);
    for (auto [list, templates] : {std::pair{&m_primitives, &m_snippets.primitives},
                                   std::pair{&m_operations, &m_snippets.operations}}) {
        for (const auto& [name, text] : *templates) list->AddString(name);
        if (list->GetCount() > 0) list->SetCurSel(0);
    }
}

void CXmlEditorDlg::InsertTemplate(CComboBox& list, const std::map<CString, CString>& templates) {
    const auto found = templates.find(spec::dialogs::SelectedText(list));
    if (found == templates.end()) return;
    m_text.ReplaceSel(found->second, TRUE);
    m_text.SetFocus();
}

void CXmlEditorDlg::OnPrimitiveChosen() { InsertTemplate(m_primitives, m_snippets.primitives); }

void CXmlEditorDlg::OnOperationChosen() { InsertTemplate(m_operations, m_snippets.operations); }

void CXmlEditorDlg::BuildTree() {
    m_tree.DeleteAllItems();
    const auto add = [this](const CString& text, HTREEITEM parent, EditLevel level) {
        HTREEITEM item = m_tree.InsertItem(text, parent);
        if (item != nullptr) m_tree.SetItemData(item, static_cast<DWORD_PTR>(level));
        return item;
    };
    HTREEITEM root = add(L"Изделия", TVI_ROOT, EditLevel::None);
    if (root == nullptr) {
        acutPrintf(L"\nНе удалось добавить корень.");
        return;
    }
    for (const auto& [name, variants] : m_devices) {
        HTREEITEM device = add(name, root, EditLevel::Device);
        if (device == nullptr) {
            acutPrintf(L"\nНе удалось добавить уровень изделий.");
            continue;
        }
        for (const cdProduct& variant : variants) {
            HTREEITEM gost = add(variant.gost, device, EditLevel::Variant);
            if (gost == nullptr) {
                acutPrintf(L"\nНе удалось добавить уровень с гостом.");
                continue;
            }
            for (const cdView& view : variant.views)
                if (add(view.name, gost, EditLevel::View) == nullptr)
                    acutPrintf(L"\nНе удалось добавить уровень с видом.");
        }
    }
    SelectRemembered(root);
}

void CXmlEditorDlg::SelectRemembered(HTREEITEM root) {
    const CString* names[] = {&m_item.device, &m_item.gost, &m_item.view};
    HTREEITEM match = nullptr;
    HTREEITEM level = root;
    for (const CString* name : names) {
        HTREEITEM child = m_tree.GetChildItem(level);
        while (child != nullptr && m_tree.GetItemText(child) != *name)
            child = m_tree.GetNextSiblingItem(child);
        if (child == nullptr) break;
        match = level = child;
    }
    if (match != nullptr)
        m_tree.SelectItem(match);
    else
        m_tree.Expand(root, TVE_EXPAND);
}

void CXmlEditorDlg::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    if (HTREEITEM item = m_tree.GetSelectedItem(); item != nullptr) OpenItem(item);
}

void CXmlEditorDlg::OpenItem(HTREEITEM item) {
    m_tree.SelectItem(item);
    m_item.level = static_cast<EditLevel>(m_tree.GetItemData(item));
    HTREEITEM parent = m_tree.GetParentItem(item);
    switch (m_item.level) {
        case EditLevel::Device:
            m_item.device = m_tree.GetItemText(item);
            m_item.gost = kNoDevice;
            m_item.view = kNoView;
            m_text.SetWindowText(spec::dialogs::DeviceText(
                m_item.device, m_holder.GetDevice(m_item.device, &m_devices)));
            break;
        case EditLevel::Variant:
            if (parent == nullptr) return;
            m_item.gost = m_tree.GetItemText(item);
            m_item.device = m_tree.GetItemText(parent);
            m_item.view = kNoView;
            m_text.SetWindowText(spec::dialogs::VariantText(
                m_item.gost, m_holder.GetDevice(m_item.device, m_item.gost, &m_devices)));
            break;
        case EditLevel::View: {
            HTREEITEM grandparent = parent != nullptr ? m_tree.GetParentItem(parent) : nullptr;
            if (grandparent == nullptr) return;
            m_item.view = m_tree.GetItemText(item);
            m_item.gost = m_tree.GetItemText(parent);
            m_item.device = m_tree.GetItemText(grandparent);
            m_text.SetWindowText(spec::dialogs::ViewText(
                m_holder.GetDevice(m_item.device, m_item.gost, m_item.view, &m_devices)));
            break;
        }
        case EditLevel::None:
            break;
    }
}

int CXmlEditorDlg::Warn(LPCWSTR text, UINT buttons) {
    return MessageBox(text, kCaption, buttons | MB_ICONWARNING);
}

bool CXmlEditorDlg::ApplyText() {
    CString text;
    m_text.GetWindowText(text);
    if (spec::dialogs::ApplyEditedText(text, m_holder.GetIconFolder(), m_item, m_devices))
        return true;
    Warn(L"Обнаружена ошибка в файле!");
    return false;
}

void CXmlEditorDlg::OnSave() {
    if (ApplyText()) BuildTree();
}

void CXmlEditorDlg::OnOK() {
    if (!ApplyText()) return;
    m_holder.SetDeviceInstructMap(m_devices);
    CAcUiDialog::OnOK();
}

void CXmlEditorDlg::OnNewDevice() {
    CString name = L"НОВОЕ_ИЗДЕЛИЕ";
    MakeNumberedName(m_devices.begin(), m_devices.end(), name,
                     [](const auto& entry) { return entry.first; });
    m_devices[name];
    BuildTree();
}

void CXmlEditorDlg::OnAddGost() {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr || static_cast<EditLevel>(m_tree.GetItemData(item)) != EditLevel::Device) {
        Warn(L"Выберете изделие для вставки госта!");
        return;
    }
    const CString device = m_tree.GetItemText(item);
    const auto found = m_devices.find(device);
    if (found == m_devices.end()) return;
    cdProduct variant;
    variant.name = device;
    variant.gost = L"НОВЫЙ_ГОСТ";
    MakeNumberedName(found->second.begin(), found->second.end(), variant.gost,
                     [](const cdProduct& other) { return other.gost; });
    found->second.push_back(variant);
    BuildTree();
}

void CXmlEditorDlg::OnAddView() {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr || static_cast<EditLevel>(m_tree.GetItemData(item)) != EditLevel::Variant) {
        Warn(L"Выберете гост для вставки вида!");
        return;
    }
    HTREEITEM parent = m_tree.GetParentItem(item);
    if (parent == nullptr) {
        acutPrintf(L"\nНе удалось получить имя изделия.");
        return;
    }
    const auto device = m_devices.find(m_tree.GetItemText(parent));
    if (device == m_devices.end()) {
        acutPrintf(L"\nНе удалось получить список с гостами.");
        return;
    }
    const auto variant = FindVariant(device->second, m_tree.GetItemText(item));
    if (variant == device->second.end()) {
        acutPrintf(L"\nНе удалось получить список с видами.");
        return;
    }
    cdView view;
    view.product = device->first;
    view.gost = variant->gost;
    MakeNumberedName(variant->views.begin(), variant->views.end(), view.name,
                     [](const cdView& other) { return other.name; });
    variant->views.push_back(view);
    BuildTree();
}

std::vector<cdProduct>* CXmlEditorDlg::FindDevice(HTREEITEM item) {
    if (item == nullptr) return nullptr;
    const auto found = m_devices.find(m_tree.GetItemText(item));
    return found != m_devices.end() ? &found->second : nullptr;
}

void CXmlEditorDlg::OnDelete() {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr) {
        Warn(L"Выберете изделие или вид для удаления!");
        return;
    }
    static constexpr LPCWSTR kQuestions[] = {nullptr, L"Удалить изделие\"%s\"?",
                                             L"Удалить гост\"%s\"?", L"Удалить вид\"%s\"?"};
    const auto level = static_cast<EditLevel>(m_tree.GetItemData(item));
    if (level == EditLevel::None) return;
    CString question;
    question.Format(kQuestions[static_cast<int>(level)], m_tree.GetItemText(item).GetString());
    if (Warn(question, MB_OKCANCEL) != IDOK) return;
    if (level == EditLevel::Device) DeleteDevice(item);
    if (level == EditLevel::Variant) DeleteVariant(item);
    if (level == EditLevel::View) DeleteView(item);
}

void CXmlEditorDlg::DeleteDevice(HTREEITEM item) {
    if (m_devices.erase(m_tree.GetItemText(item)) == 0) {
        acutPrintf(L"\nНе удалось найти изделие для удаления.");
        return;
    }
    BuildTree();
}

void CXmlEditorDlg::DeleteVariant(HTREEITEM item) {
    std::vector<cdProduct>* variants = FindDevice(m_tree.GetParentItem(item));
    if (variants == nullptr) {
        acutPrintf(L"\nНе удалось найти изделие.");
        return;
    }
    const auto variant = FindVariant(*variants, m_tree.GetItemText(item));
    if (variant == variants->end()) {
        acutPrintf(L"\nНе удалось найти гост для удаления.");
        return;
    }
    variants->erase(variant);
    BuildTree();
}

void CXmlEditorDlg::DeleteView(HTREEITEM item) {
    HTREEITEM parent = m_tree.GetParentItem(item);
    if (parent == nullptr) {
        acutPrintf(L"\nНе удалось найти гост.");
        return;
    }
    std::vector<cdProduct>* variants = FindDevice(m_tree.GetParentItem(parent));
    if (variants == nullptr) {
        acutPrintf(L"\nНе удалось найти изделие.");
        return;
    }
    const auto variant = FindVariant(*variants, m_tree.GetItemText(parent));
    if (variant == variants->end()) {
        acutPrintf(L"\nНе удалось найти гост.");
        return;
    }
    const CString name = m_tree.GetItemText(item);
    const auto view = std::find_if(variant->views.begin(), variant->views.end(),
                                   [&](const cdView& other) { return other.name == name; });
    if (view == variant->views.end()) {
        acutPrintf(L"\nНе удалось найти вид.");
        return;
    }
    variant->views.erase(view);
    BuildTree();
}

void CXmlEditorDlg::OnChooseValues() {
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevSelDlg choice(m_catalogue, this);
    if (choice.DoModal() != IDOK) return;
    CString deviceName;
    ParamMap row;
    choice.GetResult(deviceName, row);
    m_values.DeleteAllItems();
    for (const auto& [name, value] : row) {
        const int index = m_values.InsertItem(m_values.GetItemCount(), L"");
        m_values.SetItemText(index, 0, name);
        m_values.SetItemText(index, 1, value);
    }
}

ParamMap CXmlEditorDlg::SampleValues() const {
    ParamMap values;
    for (int row = 0; row < m_values.GetItemCount(); ++row)
        values[m_values.GetItemText(row, 0)] = m_values.GetItemText(row, 1);
    return values;
}

void CXmlEditorDlg::OnToDraft() {
    BeginEditorCommand();
    if (m_item.view == kNoView) {
        Warn(L"Выберете вид изделия для рисования!");
    } else {
        const cdView& view =
            m_holder.GetDevice(m_item.device, m_item.gost, m_item.view, &m_devices);
        if (spec::dialogs::DraftView(view, SampleValues(), m_options)) cmnAcadDB::getAnyPoint();
    }
    CompleteEditorCommand();
}

void CXmlEditorDlg::OnLookAtDrawing() { spec::dialogs::GlanceAtDrawing(*this); }
