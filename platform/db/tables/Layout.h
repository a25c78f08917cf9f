#pragma once
// Plot settings and layouts: each layout is a named sheet tied to the block table record
// that holds its entities.

#include <string>

#include "platform/db/objects/Object.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

class AcDbPlotSettings : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbPlotSettings);

public:
    enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
    enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };

    AcDbPlotSettings() = default;

    PlotRotation plotRotation() const { return m_rotation; }
    Acad::ErrorStatus setPlotRotation(PlotRotation rotation);
    PlotPaperUnits plotPaperUnits() const { return m_paperUnits; }
    Acad::ErrorStatus setPlotPaperUnits(PlotPaperUnits units);
    Acad::ErrorStatus getPlotSettingsName(const ACHAR*& name) const;
    Acad::ErrorStatus setPlotSettingsName(const ACHAR* name);
    Acad::ErrorStatus getPlotCfgName(const ACHAR*& name) const;
    Acad::ErrorStatus getCanonicalMediaName(const ACHAR*& name) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::wstring m_name;
    std::wstring m_configName = L"none_device";
    std::wstring m_mediaName = L"ISO_A3_(420.00_x_297.00_MM)";
    PlotRotation m_rotation = k0degrees;
    PlotPaperUnits m_paperUnits = kMillimeters;
    double m_paperWidth = 420.0;
    double m_paperHeight = 297.0;
    Adesk::Int16 m_layoutFlags = 688;
    Adesk::Int16 m_plotType = 5;
};

class AcDbLayout : public AcDbPlotSettings {
    ACRX_DECLARE_MEMBERS(AcDbLayout);

public:
    AcDbLayout() = default;

    Acad::ErrorStatus getLayoutName(const ACHAR*& name) const;
    Acad::ErrorStatus setLayoutName(const ACHAR* name);
    int getTabOrder() const { return m_tabOrder; }
    Acad::ErrorStatus setTabOrder(int order);
    AcDbObjectId getBlockTableRecordId() const { return m_block; }
    Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId id);
    AcGePoint2d limmin() const { return m_limmin; }
    AcGePoint2d limmax() const { return m_limmax; }
    Acad::ErrorStatus setLimits(const AcGePoint2d& minPoint, const AcGePoint2d& maxPoint);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::wstring m_layoutName;
    int m_tabOrder = 0;
    AcDbObjectId m_block;
    Adesk::Int16 m_flags = 1;
    AcGePoint2d m_limmin;
    AcGePoint2d m_limmax{420.0, 297.0};
};
