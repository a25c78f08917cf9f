#pragma once
// The rectangle entity class of the library, as far as the module entry needs it: a
// registered entity class "AcRectangle" with the DXF name "ACRECT".

#include "platform/db/entities/Entity.h"

class AcRectangle : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcRectangle);
};
