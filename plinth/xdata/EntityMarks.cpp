/*
 * Writes, compares and reads marks, each one tagged value that makes up all of an application's
 * data on an object. The mark functions build the two group values with stringMark, integerMark or
 * handleMark and pass them to writeMark; the check functions pass a getter to readMark, which runs
 * it on a view of the stored data. The identifier forms open the object, which is closed again
 * when the local pointer object leaves scope. The Ex functions differ from their plain handle
 * counterparts only in the tag.
 */
#include "plinth/xdata/EntityMarks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/XDataApps.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/AppXdataView.h"
#include "plinth/xdata/XdataValue.h"

namespace utlXData {

namespace {

constexpr int kMarkTag = 20001;
// A tag like the one above, not a group code, though handle values are themselves stored under
// group 1005.
constexpr int kHandleMarkExTag = 1005;

using Items = std::vector<platform::db::GroupValue>;

// Writes the mark's items in place of the application's earlier data on the object.
bool writeMark(AcDbObject* object, const CString& appName, Items items) {
    // The null test comes first, since the object is asked for its database in the same
    // expression.
    return object != nullptr && ArxDbgAppXdata::setXdataItems(object, appName, object->database(),
                                                              std::move(items)) == Acad::eOk;
}

bool writeMark(const AcDbObjectId& id, const CString& appName, Items items) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    // A failed open ends the expression here, so the object is used only once it is open for
    // write.
    return object.openStatus() == Acad::eOk &&
           writeMark(object.object(), appName, std::move(items));
}

// Whether the object's data of the application is, item for item, the mark. The application's
// name is left out: a write keeps the stored spelling.
bool holdsMark(const AcDbObject& object, const CString& appName, const Items& items) {
    return platform::db::HoldsXDataItems(object, appName, items);
}

// Reads the application's data where the object keeps it, registering nothing: a check never
// writes, and a drawing's commands check many objects.
template <class GetItem>
bool readMark(const AcDbObject* object, const CString& appName, GetItem getItem) {
    if (object == nullptr) return false;
    const ArxDbgAppXdataView mark(*object, appName);
    // Without data of the application the getter is not run and the caller's value is not touched.
    return mark.held() && getItem(mark);
}

template <class GetItem>
bool readMark(const AcDbObjectId& id, const CString& appName, GetItem getItem) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    return object.openStatus() == Acad::eOk && readMark(object.object(), appName, getItem);
}

// A mark's one item, its tag and its value, as a list holding only it reads.
template <typename Value>
Items markItems(int tag, int code, Value value) {
    // The tag comes first and the value directly behind it, the order in which the view's walk
    // pairs them: an integer mark of 5 is 1070 20001, 1070 5.
    Items items(2);
    items[0].code = AcDb::kDxfXdInteger16;
    items[0].value = xdataValue::toShort(tag);
    items[1].code = code;
    items[1].value = std::move(value);
    return items;
}

Items stringMark(const CString& value) {
    // A stored text ends at its first null.
    return markItems(kMarkTag, AcDb::kDxfXdAsciiString, std::wstring(value.GetString()));
}
Items integerMark(int value) {
    return markItems(kMarkTag, AcDb::kDxfXdInteger16, xdataValue::toShort(value));
}
Items handleMark(int tag, const AcDbHandle& value) {
    // Room for the sixteen hexadecimal digits of a 64-bit handle and the ending null.
    ACHAR text[17] = {};
    xdataValue::handleText(value, text);
    return markItems(tag, AcDb::kDxfXdHandle, std::wstring(text));
}

// A getter that finds no value of its kind leaves the caller's value as it was.
auto getString(CString& value) {
    // The value is captured by reference, so the returned getter must run while the caller's
    // variable lives; here it runs within the same check call.
    return [&value](const ArxDbgAppXdataView& mark) { return mark.getString(kMarkTag, value); };
}
auto getInteger(int& value) {
    return [&value](const ArxDbgAppXdataView& mark) { return mark.getInteger(kMarkTag, value); };
}
auto getHandle(int tag, AcDbHandle& value) {
    return [tag, &value](const ArxDbgAppXdataView& mark) { return mark.getHandle(tag, value); };
}

}  // namespace

bool markEntity(const AcDbObjectId& id, const CString& appName, const CString& value) {
    return writeMark(id, appName, stringMark(value));
}
bool markEntity(const AcDbObjectId& id, const CString& appName, int value) {
    return writeMark(id, appName, integerMark(value));
}
bool markEntity(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    return writeMark(id, appName, handleMark(kMarkTag, value));
}
bool markEntity(AcDbObject* object, const CString& appName, const CString& value) {
    return writeMark(object, appName, stringMark(value));
}
bool markEntity(AcDbObject* object, const CString& appName, int value) {
    return writeMark(object, appName, integerMark(value));
}
bool markEntity(AcDbObject* object, const CString& appName, const AcDbHandle& value) {
    return writeMark(object, appName, handleMark(kMarkTag, value));
}
// A plain mark and an Ex mark under one application name cannot stand together: writing either
// replaces the other.
bool markEntityEx(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    return writeMark(id, appName, handleMark(kHandleMarkExTag, value));
}
bool markEntityEx(AcDbObject* object, const CString& appName, const AcDbHandle& value) {
    return writeMark(object, appName, handleMark(kHandleMarkExTag, value));
}

bool holdsMark(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    // The comparison uses the same items markEntity would write, so a stored mark with another tag
    // or kind of value does not count as held.
    return object.openStatus() == Acad::eOk &&
           holdsMark(*object.object(), appName, handleMark(kMarkTag, value));
}

bool markEntity(const AcDbObjectId& id, std::span<const HandleMark> marks) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return false;
    const auto held = [&](const HandleMark& mark) {
        return holdsMark(*object, mark.appName, handleMark(kMarkTag, mark.value));
    };
    // With no marks this is true as well, so an empty span succeeds once the object opens.
    if (std::all_of(marks.begin(), marks.end(), held)) return true;
    if (object->upgradeOpen() != Acad::eOk) return false;
    // The first failed write ends the loop with false; marks written before it are not taken back
    // here.
    return std::all_of(marks.begin(), marks.end(), [&](const HandleMark& mark) {
        return writeMark(object.object(), mark.appName, handleMark(kMarkTag, mark.value));
    });
}

bool checkEntity(const AcDbObjectId& id, const CString& appName) {
    // Presence alone decides: the getter accepts whatever data is held, mark or not.
    return readMark(id, appName, [](const ArxDbgAppXdataView&) { return true; });
}
bool checkEntity(const AcDbObjectId& id, const CString& appName, CString& value) {
    return readMark(id, appName, getString(value));
}
bool checkEntity(const AcDbObjectId& id, const CString& appName, int& value) {
    return readMark(id, appName, getInteger(value));
}
bool checkEntity(const AcDbObjectId& id, const CString& appName, AcDbHandle& value) {
    return readMark(id, appName, getHandle(kMarkTag, value));
}
bool checkEntity(const AcDbObject* object, const CString& appName, CString& value) {
    return readMark(object, appName, getString(value));
}
bool checkEntity(const AcDbObject* object, const CString& appName, int& value) {
    return readMark(object, appName, getInteger(value));
}
bool checkEntityEx(const AcDbObjectId& id, const CString& appName, AcDbHandle& value) {
    // Looks only under tag 1005, so a mark written by markEntity gives false here.
    return readMark(id, appName, getHandle(kHandleMarkExTag, value));
}
bool checkEntityEx(const AcDbObject* object, const CString& appName, AcDbHandle& value) {
    return readMark(object, appName, getHandle(kHandleMarkExTag, value));
}

}  // namespace utlXData
