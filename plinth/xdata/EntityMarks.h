#pragma once
// Marks that tell which kind of data a drawing object belongs to: one value under an
// application name, item 20001 (item 1005 for the handle marks of the Ex forms). A mark
// replaces all data of its application on the object; a check only reads.

#include <span>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/Object.h"

namespace utlXData {

// The identifier forms open the object themselves; the object forms take an object open
// for write (marks) or in any mode (checks). Null or unopenable objects give false.
bool markEntity(const AcDbObjectId& id, const CString& appName, const CString& value);
bool markEntity(const AcDbObjectId& id, const CString& appName, int value);
bool markEntity(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value);
bool markEntity(AcDbObject* object, const CString& appName, const CString& value);
// Stored as a 16-bit integer: 70000 reads back as 4464.
bool markEntity(AcDbObject* object, const CString& appName, int value);
bool markEntity(AcDbObject* object, const CString& appName, const AcDbHandle& value);
bool markEntityEx(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value);
bool markEntityEx(AcDbObject* object, const CString& appName, const AcDbHandle& value);

// True when the object's data of the application is already what markEntity would write for
// the handle: a caller may then leave the object closed, its drawing unchanged.
bool holdsMark(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value);

// Handle marks of one object under several applications, each as markEntity writes it. The
// object is opened for write only when one is not held, and then once for all of them: one
// undo copy and one notice. True when every mark is held or written.
struct HandleMark {
    const wchar_t* appName;
    AcDbHandle value;
};
bool markEntity(const AcDbObjectId& id, std::span<const HandleMark> marks);

// True when the object carries any data of the application.
bool checkEntity(const AcDbObjectId& id, const CString& appName);
// True, and the value copied out, when the mark holds a value of that kind; otherwise the
// value is left as it was.
bool checkEntity(const AcDbObjectId& id, const CString& appName, CString& value);
bool checkEntity(const AcDbObjectId& id, const CString& appName, int& value);
bool checkEntity(const AcDbObjectId& id, const CString& appName, AcDbHandle& value);
bool checkEntity(const AcDbObject* object, const CString& appName, CString& value);
bool checkEntity(const AcDbObject* object, const CString& appName, int& value);
bool checkEntityEx(const AcDbObjectId& id, const CString& appName, AcDbHandle& value);
bool checkEntityEx(const AcDbObject* object, const CString& appName, AcDbHandle& value);

}  // namespace utlXData
