#pragma once
// The creators of hatches, block references of template blocks, wipeouts and splines, one
// instance of each registered under its instruction name for as long as the module is
// loaded.

#include "bom/construction/creators/CreatorBase.h"

class CCreateHatch : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateBlockByTmp : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateWipeOut : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateSplinePntsVec : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};
