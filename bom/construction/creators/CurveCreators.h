#pragma once
// The creators of lines, polylines, arcs, circles and ellipses, one instance of each
// registered under its instruction name for as long as the module is loaded.

#include "bom/construction/creators/CreatorBase.h"

class CCreatePline : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateLine : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArc3p : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcSCE : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcSCA : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateAcrSCL : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcSEA : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcSED : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcSER : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcCSA : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcCSE : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateArcCSL : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateCircleCR : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateCircleCD : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateCircle2p : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateCircle3p : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateEllipseC : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};

class CCreateEllipseAE : public CCreateXXX {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) override;
};
