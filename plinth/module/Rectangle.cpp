#include "plinth/module/Rectangle.h"

ACRX_DXF_DEFINE_MEMBERS(AcRectangle, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        ACRECT, CommonRect)
