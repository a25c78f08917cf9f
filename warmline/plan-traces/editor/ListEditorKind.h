#pragma once
// What the plan kinds' list editor needs of a kind: its texts and columns as data, and the
// kind's objects with the edits the editor applies at once and takes back on Cancel.

#include <span>
#include <vector>

#include "core/objects/KestObject.h"

namespace wl::plan {

struct ListColumn {
    const wchar_t* heading;
    // The column takes this part of the list's width.
    double widthDivisor;
};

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
