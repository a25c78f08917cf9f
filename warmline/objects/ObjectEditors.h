#pragma once
// The editors of one drawn object, as a double-click or the navigator opens them: the
// collection of the drawing session that holds the object edits it; an object none of them
// holds gets the CAD program's own command for its class. An empty id takes the implied
// object; without one nothing happens.

#include "platform/db/ids/ObjectId.h"

namespace wl {

void EditPolylineObject(AcDbObjectId id = AcDbObjectId());
void EditBlockRefObject(AcDbObjectId id = AcDbObjectId());
void EditLineObject(AcDbObjectId id = AcDbObjectId());

// The double-click commands' bodies.
void EditPolylineCommand();
void EditBlockRefCommand();
void EditLineCommand();

}  // namespace wl
