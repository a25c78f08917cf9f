#pragma once
// Text styles of the working drawing made from a font file and a set of text parameters.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

namespace cmnAcadDB {

// The style's id, found or new; a new style is always set, an existing one only with
// `update`. The font file is looked for on the support path as given and with ".ttf"
// appended; a font found nowhere becomes the style's typeface. eInvalidInput without a
// working drawing.
Acad::ErrorStatus createTextStyle(AcDbObjectId& id, CString name, double obliquingAngle,
                                  double textHeight, double widthFactor, CString fontFile,
                                  unsigned char flagBits, bool shapeFile, bool vertical,
                                  bool update);
Acad::ErrorStatus createTextStyle(AcDbObjectId& id, CString name, double obliquingAngle,
                                  double textHeight, double widthFactor, CString fontFile,
                                  bool update);

}  // namespace cmnAcadDB
