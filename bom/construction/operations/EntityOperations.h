#pragma once
// The operations that turn an entity, wrap entities into a block, record anchor points and
// call a method of a spline, one instance of each registered under its statement type for
// as long as the module is loaded.

#include "bom/construction/operations/OperationBase.h"
#include "platform/db/entities/Spline.h"

class COperationRotation : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

class COperationCreateBlock : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

class COperationGetAnchors : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;
};

class COperationCallMethod : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem* settings,
                 CInstructionContext& context) override;

private:
    bool IntersectWith(CMarkup& markup, const AcDbSpline& spline, const ConstructEntities& entities,
                       CInstructionContext& context) const;
    bool SetFitPointAt(CMarkup& markup, AcDbSpline& spline, CInstructionContext& context) const;
    // A value the run has, which a method may fill.
    bool KnownValue(const CString& name) const;
    // The status into the value an optional "value-of-function" names.
    bool StoreStatus(CMarkup& markup, Acad::ErrorStatus status, CInstructionContext& context) const;
};
