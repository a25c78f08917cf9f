#include "project/ui/palettes/CommandPalette.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/DocManager.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/xml/CMarkup.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/common/WindowUpdateLock.h"

namespace kest::project {

namespace {

constexpr UINT kGroupId = 5100;
constexpr UINT kDescriptionId = 5101;
constexpr UINT kTreeId = 5102;
constexpr int kGroupImage = 0;
constexpr int kCommandImage = 1;
// ES_WANTRETURN: Return in the box is its own, not the default button's.
constexpr DWORD kWantReturn = 0x1000;

const CommandData* RecordOf(const CTreeCtrl& tree, HTREEITEM item) {
    return item != nullptr ? reinterpret_cast<const CommandData*>(tree.GetItemData(item)) : nullptr;
}

CString ChildText(CMarkup& xml, const wchar_t* name) {
    return xml.FindElem(name) ? xml.GetData() : CString();
}

HTREEITEM InsertNode(CTreeCtrl& tree, const CString& text, int image, HTREEITEM parent,
                     DWORD_PTR data) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent != nullptr ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    insert.item.lParam = static_cast<LPARAM>(data);
    return tree.InsertItem(&insert);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCommandTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
END_MESSAGE_MAP()

void CCommandTree::OnSelChanged(NMHDR* /*notice*/, LRESULT* result) {
    *result = 0;
    if (m_description == nullptr) return;
    const CommandData* record = RecordOf(*this, GetSelectedItem());
    m_description->SetWindowText(record != nullptr ? record->desc : CString());
}

void CCommandTree::OnDoubleClick(NMHDR* /*notice*/, LRESULT* result) {
    *result = 0;
    const CommandData* record = RecordOf(*this, GetSelectedItem());
    if (record == nullptr) return;
    acDocManager->sendStringToExecute(acDocManager->curDocument(), record->cmds, true, false, true);
}

BEGIN_MESSAGE_MAP(CCommandPalette, CThemePalette)
ON_WM_SIZE()
END_MESSAGE_MAP()

CCommandPalette::CCommandPalette(Mishap::CErrorHandlerI& errorHandler)
    : CCommandPalette(errorHandler, CString()) {}

CCommandPalette::CCommandPalette(Mishap::CErrorHandlerI& errorHandler, const CString& commandFile)
    : CThemePalette(errorHandler),
      m_commandFile(commandFile),
      m_description(std::make_unique<CAcUiEdit>()),
      m_tree(std::make_unique<CCommandTree>(m_description.get())),
      m_group(std::make_unique<CAdUiCoupledGroupCtrl>()) {}

CCommandPalette::~CCommandPalette() {
    DeleteItemsData();
    m_tree.reset();
    m_group.reset();
    m_description.reset();
}

int CCommandPalette::Create(CAdUiPaletteSet* paletteSet) {
    if (CThemePalette::Create(paletteSet) == 0) return 0;
    m_images.Create(16, 16, ILC_COLOR32, 0, 4);
    // The group and the command pictures, images 0 and 1.
    m_images.AddImages(2);
    CRect client;
    GetClientRect(&client);
    m_group->Create(WS_CHILD | WS_VISIBLE, client, this, kGroupId);
    m_description->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                              ES_AUTOVSCROLL | ES_READONLY | kWantReturn,
                          client, m_group.get(), kDescriptionId);
    m_tree->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                       TVS_LINESATROOT | TVS_DISABLEDRAGDROP,
                   client, m_group.get(), kTreeId);
    m_tree->SetImageList(&m_images, TVSIL_NORMAL);
    m_description->SetFont(m_tree->GetFont());
    LoadCommands();
    m_group->SetPanes(m_tree.get(), m_description.get(), 0.7);
    m_group->SetKeepShareOnResize(true);
    ThemeModified(-1);
    return 1;
}

void CCommandPalette::OnSize(UINT /*type*/, int cx, int cy) {
    if (m_group->GetSafeHwnd() != nullptr) m_group->MoveWindow(0, 5, cx, cy - 5);
}

void CCommandPalette::ThemeModified(AdUiThemeElement /*element*/) {
    CAdUiTheme* theme = GetTheme();
    if (theme == nullptr || m_tree->GetSafeHwnd() == nullptr) return;
    m_tree->SetBkColor(theme->GetColor(42));
    m_tree->SetTextColor(theme->GetColor(47));
    m_tree->SetLineColor(theme->GetColor(65));
}

void CCommandPalette::LoadCommands() {
    DeleteItemsData();
    m_tree->DeleteAllItems();
    const WindowUpdateLock suspended(*m_tree);
    CMarkup xml;
    if (!xml.Load(m_commandFile)) {
        AfxMessageBox(ui::CommandFileLoadFailed + m_commandFile, MB_OK);
        return;
    }
    if (!xml.FindElem(L"commands")) return;
    xml.IntoElem();
    FillTree(xml, nullptr);
    xml.OutOfElem();
}

void CCommandPalette::FillTree(CMarkup& xml, HTREEITEM parent) {
    while (xml.FindElem(L"group")) {
        const HTREEITEM group = InsertNode(*m_tree, xml.GetAttrib(L"name"), kGroupImage, parent, 0);
        xml.IntoElem();
        FillTree(xml, group);
        xml.OutOfElem();
    }
    while (xml.FindElem(L"command")) {
        xml.IntoElem();
        auto record = std::make_unique<CommandData>();
        record->name = ChildText(xml, L"name");
        record->desc = ChildText(xml, L"desc");
        record->cmds = ChildText(xml, L"cmds");
        xml.OutOfElem();
        InsertNode(*m_tree, record->name, kCommandImage, parent,
                   reinterpret_cast<DWORD_PTR>(record.get()));
        m_commands.push_back(std::move(record));
    }
}

void CCommandPalette::DeleteItemsData() {
    if (m_tree != nullptr && m_tree->GetSafeHwnd() != nullptr) {
        std::vector<HTREEITEM> pending = {m_tree->GetRootItem()};
        while (!pending.empty()) {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            if (item == nullptr) continue;
            m_tree->SetItemData(item, 0);
            pending.push_back(m_tree->GetNextSiblingItem(item));
            pending.push_back(m_tree->GetChildItem(item));
        }
    }
    m_commands.clear();
}

}  // namespace kest::project
