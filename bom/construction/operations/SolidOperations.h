#pragma once
// The operations that make and combine solids: the boolean family, revolving and extruding a
// profile, lofting through profiles; one instance of each registered under its statement
// type for as long as the module is loaded.

#include "bom/construction/operations/OperationBase.h"
#include "platform/solids/Solid3d.h"

// The target solid combined with each named solid in turn; the named ones stay in the table
// with what the combination left of them.
template <AcDb::BoolOperType Kind>
class COperationBoolean : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

using COperationSubtract = COperationBoolean<AcDb::kBoolSubtract>;
using COperationUnion = COperationBoolean<AcDb::kBoolUnite>;
using COperationIntersection = COperationBoolean<AcDb::kBoolIntersect>;

class COperationRevolve : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

class COperationExtrude : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

class COperationLoft : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};
