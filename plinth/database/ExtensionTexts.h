#pragma once
// Texts of any length kept with one object, in its extension dictionary as an xrecord of
// text pieces under an entry key: room for what the object's extended data cannot hold.
// Written and erased as a change of the object, so undo takes them back with it.

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

namespace cmnAcadDB {

// The object open for write; its extension dictionary is made when it has none.
Acad::ErrorStatus storeStringInExtensionDictionary(AcDbObject& object, const CString& entryKey,
                                                   const CString& text);
// eKeyNotFound, the text empty, when the object keeps no text under the key.
Acad::ErrorStatus getStringFromExtensionDictionary(const AcDbObject& object,
                                                   const CString& entryKey, CString& text);
// eOk when the object keeps no text under the key.
Acad::ErrorStatus eraseStringFromExtensionDictionary(const AcDbObject& object,
                                                     const CString& entryKey);

}  // namespace cmnAcadDB
