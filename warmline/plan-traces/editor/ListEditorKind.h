#pragma once
// What the plan kinds' list editor needs of a kind: its texts, columns and template as data,
// and the kind's objects with the edits the editor applies at once and takes back on Cancel.

#include <span>
#include <vector>

#include "core/objects/KestObject.h"
#include "warmline/plan-traces/editor/ListEditorIds.h"

namespace wl::plan {

struct ListColumn {
    const wchar_t* heading;
    // The column takes this part of the list's width.
    double widthDivisor;
};

// Where the editor's template puts its controls.
struct ListEditorLayout {
    UINT dialog;
    UINT group;
    UINT edit;
    UINT remove;
    UINT rows;
    UINT view;
    UINT byTrace;
    UINT byDrawing;
};

// The template the plan kinds share.
inline constexpr ListEditorLayout kSharedListLayout{
    IDD_PLAN_LIST_EDITOR, IDC_PLAN_LIST_GROUP, IDC_PLAN_LIST_EDIT,     IDC_PLAN_LIST_DELETE,
    IDC_PLAN_LIST_ROWS,   IDC_PLAN_LIST_VIEW,  IDC_PLAN_LIST_BY_TRACE, IDC_PLAN_LIST_BY_DRAWING};

struct ListEditorTexts {
    // The name the dialog keeps its place and values under, and its title.
    const wchar_t* dialogName;
    const wchar_t* title;
    // The by-drawing button: its picture and tooltip. Null for a kind that lists the whole
    // drawing only: the by-trace and by-drawing buttons are hidden.
    const wchar_t* byDrawingButton;
    // The group's title over the whole drawing's objects and over those of picked segments.
    const wchar_t* onDrawing;
    const wchar_t* onTraces;
    const wchar_t* pickForEdit;
    const wchar_t* pickForDelete;
    std::span<const ListColumn> columns;
    // A kind with a template of its own gives where its controls are.
    ListEditorLayout layout = kSharedListLayout;
};

class IListEditorKind {
public:
    virtual const ListEditorTexts& Texts() const = 0;
    // In collection order.
    virtual std::vector<CKestObject*> All() const = 0;
    // The row's cells, one a column.
    virtual std::vector<CString> Cells(const CKestObject& object) const = 0;
    // The properties dialog on a copy of the record; on OK the object keeps the copy and is
    // redrawn at once, and its record from before its first edit is kept for Cancel.
    virtual void Edit(CKestObject& object) = 0;
    // Each object once, and only those still in the collection.
    virtual void Erase(const std::vector<AcDbObjectId>& ids) = 0;
    // The records kept for Cancel go back to their objects, in id order.
    virtual void Restore() = 0;
    // At OK, after the erasing: a kind whose edits wait for OK applies them.
    virtual void Commit() {}

protected:
    ~IListEditorKind() = default;
};

}  // namespace wl::plan
