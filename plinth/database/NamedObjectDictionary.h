#pragma once
// Application data under a two-level key in a drawing's named-object dictionary: a
// sub-dictionary under the dictionary key, one object (or a stored text) under the entry key
// inside it. A null database means the working one.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"

namespace cmnAcadDB {

// The sub-dictionary of the working database, created when missing or when its entry points
// to nothing. The named-object
// dictionary is opened for write even when the key is there.
Acad::ErrorStatus createNOD(const CString& key, AcDbObjectId& id);
Acad::ErrorStatus createNODNoPrompt(const CString& key, AcDbObjectId& id);

// The dictionary handed out open in `mode`; the caller closes it. A failed open is also
// reported on the command line; an object that is no dictionary gives eWrongObjectType.
Acad::ErrorStatus getNOD(AcDbObjectId id, AcDbDictionary*& dictionary, AcDb::OpenMode mode);
// Creates the sub-dictionary first when it is missing, whatever the mode.
Acad::ErrorStatus getNOD(const CString& key, AcDbDictionary*& dictionary, AcDb::OpenMode mode);
Acad::ErrorStatus getNODNoPrompt(const CString& key, AcDbDictionary*& dictionary,
                                 AcDb::OpenMode mode);

// Whether the working database's entry under `key` points to no object, as a damaged file's
// may; the next create puts a new sub-dictionary in its place.
bool nodEntryPointsToNothing(const CString& key);

// The entry keys of the working database's sub-dictionary, in its order; false, with the
// list empty, when there are none or the sub-dictionary is missing (it is not created).
bool getNODKeys(const CString& key, std::vector<CString>& keys);

// The entry leaves its dictionary only when its object can be erased, so a failure never
// leaves an object without owner behind.
Acad::ErrorStatus eraseKeyFromNOD(const CString& key, const CString& entryKey,
                                  AcDbDatabase* database = nullptr);
// eFileAccessErr when there is no database at all.
Acad::ErrorStatus eraseRootKeyFromNOD(const CString& key, AcDbDatabase* database = nullptr);

Acad::ErrorStatus getObjectIdFromNOD(const CString& key, const CString& entryKey, AcDbObjectId& id,
                                     AcDbDatabase* database = nullptr);
// The object held open in `mode`.
Acad::ErrorStatus getObjectFromNOD(const CString& key, const CString& entryKey,
                                   AcDbObjectPointer<AcDbObject>& object, AcDb::OpenMode mode,
                                   AcDbDatabase* database = nullptr);
// `object` is new, in no database. On success it belongs to the sub-dictionary, replaces
// the object stored under the key before, and is closed; when the dictionary refuses it, it
// is deleted; on an earlier failure it stays the caller's. eFileAccessErr when there is no
// database at all.
Acad::ErrorStatus storeObjectInNOD(const CString& key, const CString& entryKey, AcDbObject* object,
                                   AcDbDatabase* database = nullptr);

// Texts of any length as an xrecord of text pieces (group 1, 1000 characters each).
Acad::ErrorStatus getStringFromNOD(const CString& key, const CString& entryKey, CString& text,
                                   AcDbDatabase* database = nullptr);
Acad::ErrorStatus storeStringInNOD(const CString& key, const CString& entryKey, const CString& text,
                                   AcDbDatabase* database = nullptr);
// Appends the stored text to `text`. An xrecord holding anything but text pieces gives
// eInvalidResBuf and leaves `text` as it was.
Acad::ErrorStatus getStringFromDic(const AcDbObjectId& dictionaryId, const CString& entryKey,
                                   CString& text);
// Replaces the whole stored text; not recorded for undo. An entry of another kind under the
// key is refused with the status of its open and left as it was.
Acad::ErrorStatus storeStringInDic(const AcDbObjectId& dictionaryId, const CString& entryKey,
                                   const CString& text);

}  // namespace cmnAcadDB
