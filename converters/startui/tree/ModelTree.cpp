/*
 * Builds the tree of a model's sections and elements and keeps the property grid in step with the
 * selection. Creating the window loads the images; RebuildTree then makes the items, and those
 * that stand for an object carry a pointer to an ItemObject with that object and its kind. A
 * selection change uses these pointers to write the old object's edits back and to fill the grid
 * for the new one. The filler returned by the pane links grid and object, so it has to outlive the
 * rows bound to it.
 */
#include "converters/startui/tree/ModelTree.h"

#include <map>

#include "converters/startui/module/ModuleState.h"
#include "converters/startui/tree/KindGroups.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/IconResource.h"

namespace start {

namespace {

// One table for every tree of the process, rebuilt by each tree window's creation.
std::map<CString, int>& ImageTable() {
    static std::map<CString, int> table;
    return table;
}

}  // namespace

BEGIN_MESSAGE_MAP(CModelTree, CTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT_EX(TVN_SELCHANGING, OnTvnSelchanging)
END_MESSAGE_MAP()

CModelTree::CModelTree(CSTARTModel** model)
    : m_model(model), m_grid(std::make_unique<LimitedWidthPropertyGrid>()), m_pane(m_grid.get()) {}

CModelTree::~CModelTree() = default;

// The table is filled when a tree window is created; before the first one every text gives -1.
int CModelTree::GetKindImage(const CString& text) {
    const auto found = ImageTable().find(text);
    return found != ImageTable().end() ? found->second : -1;
}

int CModelTree::OnCreate(LPCREATESTRUCT create) {
    if (CTreeCtrl::OnCreate(create) == -1) return -1;
    ImageTable().clear();
    if (!m_images.Create(16, 16, ILC_COLOR32, 0, 4)) return -1;
    for (const wchar_t* text : ImageTexts()) {
        const HICON icon =
            LoadIconImage(StartUiModule(), MAKEINTRESOURCEW(IconOfText(text)), 16, 16);
        // Records the number Add returned and not a counter, so an icon that fails to load leaves
        // the later texts with their right images. The list keeps its own copy, hence the icon is
        // destroyed next.
        ImageTable()[text] = icon != nullptr ? m_images.Add(icon) : -1;
        if (icon != nullptr) DestroyIcon(icon);
    }
    // The control uses the list without owning it, so m_images has to stay alive while the window
    // shows it.
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

bool CModelTree::RebuildTree() {
    // Items go before the ItemObjects their data points to. The grid and the filler are not reset
    // here, so a caller changing models calls CloseShownObject first.
    DeleteAllItems();
    m_objects.clear();
    // The root gets no item data, which is why ObjectOf gives null for it.
    m_root = InsertItem(L"Проект", TVI_ROOT, TVI_LAST);
    if (m_root == nullptr) return false;
    CSTARTModel& model = **m_model;
    const struct {
        const wchar_t* text;
        CBaseData* object;
        START::TYPE kind;
    } fixed[] = {
        {L"Заголовок", &model.GetTitle4M(), START::TITLE},
        {L"Общие", &model.GetDescription4M(), START::DESCR_DATA},
        {L"Температурная история", &model.GetTHistorySect4M(), START::THISTORY},
    };
    for (const auto& item : fixed)
        InsertObjectItem(m_root, item.text, item.object, item.kind, GetKindImage(item.text));
    for (const KindGroup& group : KindGroups()) AddKindGroup(group);
    return true;
}

bool CModelTree::AddKindGroup(const KindGroup& group) {
    const std::vector<TreeElement> elements = group.elements(**m_model, group.text);
    // A kind without elements is no failure; it just gets no group.
    if (elements.empty()) return true;
    // Looked up by the bare kind text, since the caption with its count is not in the image table.
    const int image = GetKindImage(group.text);
    CString text;
    text.Format(L"%s (%d шт.)", group.text, static_cast<int>(elements.size()));
    const HTREEITEM groupItem = InsertLabelled(m_root, text, image);
    if (groupItem == nullptr) return false;
    for (const TreeElement& element : elements)
        InsertObjectItem(groupItem, element.label, element.object, group.kind, image);
    return true;
}

HTREEITEM CModelTree::InsertLabelled(HTREEITEM parent, const CString& label, int image) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    // The selected image is set along with the normal one so that an item keeps its picture when
    // it is selected.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(label.GetString());
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    return InsertItem(&insert);
}

bool CModelTree::InsertObjectItem(HTREEITEM parent, const CString& label, CBaseData* object,
                                  START::TYPE kind, int image) {
    const HTREEITEM item = InsertLabelled(parent, label, image);
    if (item == nullptr) return false;
    // Each ItemObject is allocated on its own, so its address in the item data stays valid when
    // the vector grows.
    m_objects.push_back(std::make_unique<ItemObject>(ItemObject{object, kind}));
    SetItemData(item, reinterpret_cast<DWORD_PTR>(m_objects.back().get()));
    return true;
}

void CModelTree::LayoutTreeAndGrid(const CRect& area) {
    const int width = area.Width();
    const int height = area.Height();
    MoveWindow(area.left, area.top, width / 3, height, TRUE);
    // The grid takes what integer division leaves over: for a width of 100 the tree gets 33, and
    // the grid starts at 37 with 63, ending at 100.
    m_grid->MoveWindow(area.left + width / 3 + 4, area.top, width - width / 3 - 4, height, TRUE);
}

const CModelTree::ItemObject* CModelTree::ObjectOf(HTREEITEM item) const {
    return item != nullptr ? reinterpret_cast<const ItemObject*>(GetItemData(item)) : nullptr;
}

BOOL CModelTree::OnTvnSelchanging(NMHDR* notice, LRESULT* result) {
    // FALSE lets the notice go on to the parent.
    if (m_attached == nullptr) return FALSE;
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(notice);
    const ItemObject* leaving = ObjectOf(change->itemOld.hItem);
    if (leaving != nullptr && m_attached->IsModified()) {
        if (m_filler == nullptr) {
            *result = 1;
            return TRUE;
        }
        // A refused value has been reported by the filler already.
        m_filler->Apply(leaving->object);
    }
    // The rows go before the filler whose members they write into.
    m_grid->RemoveAll();
    m_filler.reset();
    const ItemObject* coming = ObjectOf(change->itemNew.hItem);
    if (coming != nullptr) m_filler = m_attached->ShowObject(coming->kind, coming->object);
    return TRUE;
}

void CModelTree::FlushPendingEdits() {
    // Asking for the selection needs a window, so a tree not yet created or already destroyed has
    // nothing to flush.
    const ItemObject* shown = m_hWnd != nullptr ? ObjectOf(GetSelectedItem()) : nullptr;
    if (shown == nullptr || m_attached == nullptr || !m_attached->IsModified()) return;
    // The filler stays: the rows the grid keeps write into its members, and the dialog stays
    // open when the save fails.
    if (m_filler != nullptr) m_filler->Apply(shown->object);
}

void CModelTree::CloseShownObject() {
    // Flushing comes first because it needs both the filler and its rows; then the rows go before
    // the filler they write into.
    FlushPendingEdits();
    m_grid->RemoveAll();
    m_filler.reset();
}

}  // namespace start
