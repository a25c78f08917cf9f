#pragma once
// A node of the data palette's tree. Hosts derive their nodes from it; the palette shows
// them and never creates, owns or deletes one.

#include <cstdint>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

class CMFCPropertyGridCtrl;
class CMFCPropertyGridProperty;

namespace kest::project {

class CTreeItem {
public:
    CTreeItem();
    CTreeItem(int icon, CTreeItem* parent, const CString& name);
    CTreeItem(int icon, CTreeItem* parent, const CString& name, const CString& modelId);
    // A copy keeps the item id of its source.
    CTreeItem(const CTreeItem& other) = default;
    CTreeItem& operator=(const CTreeItem& other) = default;
    virtual ~CTreeItem() = default;

    // The root's type is 1; what other types mean is the host's.
    virtual int GetItemType() const = 0;
    virtual int GetIcon() const { return m_icon; }
    virtual CString GetName() const { return m_name; }
    virtual void FillPropertyGrid(CMFCPropertyGridCtrl* grid);
    virtual const AcDbObjectId& GetObjectId() const { return m_objectId; }
    virtual const CString& GetModelId() const { return m_modelId; }
    virtual bool ZoomEntity() const;
    // Each value is a CMenuCommand* of the host's.
    virtual void GetMenuExecutersPointers(std::vector<std::uint64_t>& commands);
    virtual bool OnLeftBtnClk() { return true; }
    virtual bool OnRightBtnClk() { return true; }
    virtual bool OnLeftDblClk() { return true; }
    // True when the node handled the key.
    virtual bool KeyDown(UINT key, UINT repeat, UINT flags);
    virtual const void* GetData() const { return nullptr; }

    void SetIcon(int icon) { m_icon = icon; }
    void SetName(const CString& name) { m_name = name; }
    void SetId(const AcDbObjectId& id) { m_objectId = id; }
    void SetModelId(const CString& modelId) { m_modelId = modelId; }
    void SetParent(CTreeItem* parent) { m_parent = parent; }
    CTreeItem* GetParent() const { return m_parent; }
    std::vector<CTreeItem*>& GetChildren() { return m_children; }
    void SetBold(bool bold) { m_bold = bold; }
    bool IsBold() const { return m_bold; }
    std::uint64_t GetItemId() const { return m_itemId; }

    void AddChild(CTreeItem* child) { m_children.push_back(child); }
    // Inserts `child` right after the first `after` among the children; false when `after`
    // is not a child.
    bool AddChildAfter(CTreeItem* after, CTreeItem* child);
    CTreeItem* FindChieldItemByIconIndexFromBegin(int icon) const;
    CTreeItem* FindChieldItemByIconIndexFromEnd(int icon) const;
    CTreeItem* FindChieldItemByIconIndex(int icon, bool fromEnd) const;

protected:
    // Each adds a row under the group row `parent` and returns it; null without one. A row
    // the user may not edit is drawn in the grid's read-only colour.
    static CMFCPropertyGridProperty* AddStringProp(CMFCPropertyGridProperty* parent,
                                                   const CString& caption, const CString& value,
                                                   const CString& description, int allowEdit);
    static CMFCPropertyGridProperty* AddIntProp(CMFCPropertyGridProperty* parent,
                                                const CString& caption, int value,
                                                const CString& description, int allowEdit);
    static CMFCPropertyGridProperty* AddDoubleProp(CMFCPropertyGridProperty* parent,
                                                   const CString& caption, double value,
                                                   const CString& description, unsigned precision,
                                                   int allowEdit);

private:
    bool m_bold = false;
    int m_icon = 0;
    CString m_name;
    AcDbObjectId m_objectId;
    CTreeItem* m_parent = nullptr;
    std::vector<CTreeItem*> m_children;
    CString m_modelId;
    std::uint64_t m_itemId = 0;

    // The palette runs on the program's main thread only.
    static std::uint64_t m_ItemsCount;
};

}  // namespace kest::project
