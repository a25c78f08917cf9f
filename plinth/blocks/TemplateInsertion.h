#pragma once
// The whole model space of a template drawing inserted as a block and placed as one block
// reference in model space of the working drawing.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// The reference stands at the world point, on the layer when one is named (made when
// missing). eNotApplicable, with nothing inserted, when the template's model space is
// empty.
Acad::ErrorStatus insertDwt(AcDbObjectId& id, const CString& templateFile,
                            const AcGePoint3d& insertionPoint, const CString& blockName,
                            const CString& layerName);

}  // namespace cmnAcadDB
