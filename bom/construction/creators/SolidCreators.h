#pragma once
// The creators of solids (cylinders, spheres, boxes) and of regions from points, one instance
// of each registered under its instruction name for as long as the module is loaded.

#include "bom/construction/creators/CreatorBase.h"

class CCreateCilinder : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateSphere : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateBox : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateRegionByPoints : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};
