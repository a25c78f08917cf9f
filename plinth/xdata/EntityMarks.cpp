#include "plinth/xdata/EntityMarks.h"

#include <algorithm>

#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/AppXdata.h"

namespace utlXData {

namespace {

constexpr int kMarkTag = 20001;
constexpr int kHandleMarkExTag = 1005;

// Writes the one item that `setItem` puts into a fresh list; the application's earlier data
// on the object goes.
template <class SetItem>
bool writeMark(AcDbObject* object, const CString& appName, SetItem setItem) {
    if (object == nullptr) return false;
    ArxDbgAppXdata mark(appName, object->database());
    setItem(mark);
    return mark.setXdata(object) == Acad::eOk;
}

template <class SetItem>
bool writeMark(const AcDbObjectId& id, const CString& appName, SetItem setItem) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    return object.openStatus() == Acad::eOk && writeMark(object.object(), appName, setItem);
}

// Whether the object's data of the application is, item for item, what `setItem` would write
// into a fresh list. The application's name is left out: a write keeps the stored spelling.
template <class SetItem>
bool holdsMark(const AcDbObject& object, const CString& appName, SetItem setItem) {
    ArxDbgAppXdata wanted(appName, nullptr);
    setItem(wanted);
    return wanted.heldBy(object);
}

// Reads the application's data without registering its name: a check never writes.
template <class GetItem>
bool readMark(const AcDbObject* object, const CString& appName, GetItem getItem) {
    if (object == nullptr) return false;
    ArxDbgAppXdata mark(appName, object->database());
    return mark.getXdata(object) && getItem(mark);
}

template <class GetItem>
bool readMark(const AcDbObjectId& id, const CString& appName, GetItem getItem) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    return object.openStatus() == Acad::eOk && readMark(object.object(), appName, getItem);
}

auto setString(const CString& value) {
    return [&value](ArxDbgAppXdata& mark) { mark.setString(kMarkTag, value); };
}
auto setInteger(int value) {
    return [value](ArxDbgAppXdata& mark) { mark.setInteger(kMarkTag, value); };
}
auto setHandle(int tag, const AcDbHandle& value) {
    return [tag, &value](ArxDbgAppXdata& mark) { mark.setHandle(tag, value); };
}

// A getter that finds no value of its kind leaves the caller's value as it was.
auto getString(CString& value) {
    return [&value](const ArxDbgAppXdata& mark) { return mark.getString(kMarkTag, value, false); };
}
auto getInteger(int& value) {
    return [&value](const ArxDbgAppXdata& mark) { return mark.getInteger(kMarkTag, value, false); };
}
auto getHandle(int tag, AcDbHandle& value) {
    return [tag, &value](const ArxDbgAppXdata& mark) { return mark.getHandle(tag, value, false); };
}

}  // namespace

bool markEntity(const AcDbObjectId& id, const CString& appName, const CString& value) {
    return writeMark(id, appName, setString(value));
}
bool markEntity(const AcDbObjectId& id, const CString& appName, int value) {
    return writeMark(id, appName, setInteger(value));
}
bool markEntity(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    return writeMark(id, appName, setHandle(kMarkTag, value));
}
bool markEntity(AcDbObject* object, const CString& appName, const CString& value) {
    return writeMark(object, appName, setString(value));
}
bool markEntity(AcDbObject* object, const CString& appName, int value) {
    return writeMark(object, appName, setInteger(value));
}
bool markEntity(AcDbObject* object, const CString& appName, const AcDbHandle& value) {
    return writeMark(object, appName, setHandle(kMarkTag, value));
}
bool markEntityEx(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    return writeMark(id, appName, setHandle(kHandleMarkExTag, value));
}
bool markEntityEx(AcDbObject* object, const CString& appName, const AcDbHandle& value) {
    return writeMark(object, appName, setHandle(kHandleMarkExTag, value));
}

bool holdsMark(const AcDbObjectId& id, const CString& appName, const AcDbHandle& value) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    return object.openStatus() == Acad::eOk &&
           holdsMark(*object.object(), appName, setHandle(kMarkTag, value));
}

bool markEntity(const AcDbObjectId& id, std::span<const HandleMark> marks) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return false;
    const auto held = [&](const HandleMark& mark) {
        return holdsMark(*object, mark.appName, setHandle(kMarkTag, mark.value));
    };
    if (std::all_of(marks.begin(), marks.end(), held)) return true;
    if (object->upgradeOpen() != Acad::eOk) return false;
    return std::all_of(marks.begin(), marks.end(), [&](const HandleMark& mark) {
        return writeMark(object.object(), mark.appName, setHandle(kMarkTag, mark.value));
    });
}

bool checkEntity(const AcDbObjectId& id, const CString& appName) {
    return readMark(id, appName, [](const ArxDbgAppXdata&) { return true; });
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
    return readMark(id, appName, getHandle(kHandleMarkExTag, value));
}
bool checkEntityEx(const AcDbObject* object, const CString& appName, AcDbHandle& value) {
    return readMark(object, appName, getHandle(kHandleMarkExTag, value));
}

}  // namespace utlXData
