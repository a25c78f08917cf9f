#pragma once
// The entities an object draws beside its own, kept in its entity's extended data as one
// text under an application name: each handle in hexadecimal followed by ";". A handle that
// no longer names an object reads as a null id and keeps its place, so the entities after it
// stay tracked.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"

namespace wl::scheme {

CString HandleListText(const AcDbObjectIdArray& ids);
// False when the entity cannot be marked.
bool StoreHandleList(const AcDbObjectId& entity, const CString& application,
                     const AcDbObjectIdArray& ids);
// The array is emptied first; an entity without the text gives none.
void ReadHandleList(const AcDbObjectId& entity, const CString& application, AcDbObjectIdArray& ids);

}  // namespace wl::scheme
