#pragma once
// One application's extended data on one object, read where the object keeps it: the loads
// that only read a few items need not copy every object's data into a chain and free it.
// Items are found under their 16-bit tags as ArxDbgAppXdata finds them.

#include <string_view>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/Object.h"

class ArxDbgAppXdataView {
public:
    // The object must stay open and unchanged while the view is read.
    ArxDbgAppXdataView(const AcDbObject& object, const wchar_t* appName);

    // Whether the object carries the application's data, as ArxDbgAppXdata::getXdata tells.
    bool held() const { return m_items != nullptr; }
    // As the getters of ArxDbgAppXdata: the value of the tag's first item, when of that kind.
    bool getInteger(int tag, int& value) const;
    bool getString(int tag, CString& value) const;
    // The text of the tag's first item where the object keeps it; empty when that item is no
    // string.
    std::wstring_view stringAt(int tag) const;
    bool getHandle(int tag, AcDbHandle& value) const;
    // As ArxDbgAppXdata::joinStrings.
    CString joinStrings(int first, int count) const;

private:
    // Calls visit(tag, value) for each item in order, the value null for a tag at the end,
    // until it returns false.
    template <class Visit>
    void forEachItem(Visit visit) const;
    // The value after the tag's first item when it has the code; null otherwise.
    const platform::db::GroupValue* valueOf(int tag, int code) const;

    const std::vector<platform::db::GroupValue>* m_items;
};
