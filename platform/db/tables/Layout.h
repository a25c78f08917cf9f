/*
 * Holds the paper, margins, plot window, scale and device of a plot in AcDbPlotSettings, and adds
 * the tab, limits, UCS and block of a sheet in AcDbLayout. Edits go through setters that return an
 * error status, and getters read the members directly. For filing, each class describes its
 * private members in its own static tables, which its four filer overrides pass on. A layout is
 * therefore filed as two subclasses in a row, each with its own list of kept groups.
 */
#pragma once
// Plot settings and layouts: each layout is a named sheet tied to the block table record
// that holds its entities.

#include <string>

#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

class AcDbPlotSettings : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbPlotSettings);

public:
    // The values count quarter turns, so 3 means 3 x 90 = 270 degrees. They are stored and filed
    // as numbers, so renumbering them would change the meaning of existing drawings.
    enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
    // Filed as numbers in group 72, so these values must stay as they are.
    enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };

    AcDbPlotSettings() = default;

    // The stored number is cast without a check here; setPlotRotation admits 0 to 3 only.
    PlotRotation plotRotation() const { return static_cast<PlotRotation>(m_rotation); }
    Acad::ErrorStatus setPlotRotation(PlotRotation rotation);
    PlotPaperUnits plotPaperUnits() const { return static_cast<PlotPaperUnits>(m_paperUnits); }
    Acad::ErrorStatus setPlotPaperUnits(PlotPaperUnits units);
    Acad::ErrorStatus getPlotSettingsName(const ACHAR*& name) const;
    Acad::ErrorStatus setPlotSettingsName(const ACHAR* name);
    Acad::ErrorStatus getPlotCfgName(const ACHAR*& name) const;
    // The text points into the object and is not a copy for the caller to free.
    Acad::ErrorStatus getCanonicalMediaName(const ACHAR*& name) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Reads this class's groups; those after them are kept with them unless a derived class
    // reads on.
    Acad::ErrorStatus readPlotSettings(AcDbDxfFiler* filer, bool keepTrailing);

private:
    // Private and static, and not virtual: a derived class has its own functions of the same
    // names, and each filer method uses those of its own class.
    static std::span<const platform::db::DxfField<AcDbPlotSettings>> dxfFields();
    static std::span<const platform::db::DxfSubclass<AcDbPlotSettings>> dxfSubclasses();

    std::wstring m_name;
    std::wstring m_configName = L"none_device";
    // This name, the 420 by 297 paper size and the millimetre unit below describe the same default
    // sheet, so change them together.
    std::wstring m_mediaName = L"ISO_A3_(420.00_x_297.00_MM)";
    std::wstring m_viewName;
    std::wstring m_styleSheet;
    double m_marginLeft = 0.0;
    double m_marginBottom = 0.0;
    double m_marginRight = 0.0;
    double m_marginTop = 0.0;
    double m_paperWidth = 420.0;
    double m_paperHeight = 297.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_windowMinX = 0.0;
    double m_windowMinY = 0.0;
    double m_windowMaxX = 0.0;
    double m_windowMaxY = 0.0;
    // Numerator and denominator start at 1 to 1, in step with a scale factor of 1.0. The three are
    // filed separately and none is computed from the others here.
    double m_scaleNumerator = 1.0;
    double m_scaleDenominator = 1.0;
    double m_scaleFactor = 1.0;
    double m_imageOriginX = 0.0;
    double m_imageOriginY = 0.0;
    // The enums are held as 16-bit numbers, and the accessors cast in and out.
    Adesk::Int16 m_rotation = k0degrees;
    Adesk::Int16 m_paperUnits = kMillimeters;
    Adesk::Int16 m_layoutFlags = 688;
    Adesk::Int16 m_plotType = 5;
    Adesk::Int16 m_standardScale = 0;
    Adesk::Int16 m_shadePlotMode = 0;
    Adesk::Int16 m_shadePlotResolution = 2;
    Adesk::Int16 m_shadePlotDpi = 300;
    // Null until set; its row leaves the group out of the file while it is null.
    AcDbObjectId m_shadePlot;
    // What the tables do not take, in file order.
    platform::db::KeptGroups m_kept;
};

// Being a plot settings object itself, a layout carries its own paper and scale and does not refer
// to a separate one.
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
    static std::span<const platform::db::DxfField<AcDbLayout>> dxfFields();
    static std::span<const platform::db::DxfSubclass<AcDbLayout>> dxfSubclasses();

    std::wstring m_layoutName;
    Adesk::Int16 m_tabOrder = 0;
    // Ties the sheet to its entities by id. Setting it here changes this side only; the block
    // record is not touched.
    AcDbObjectId m_block;
    AcDbObjectId m_lastViewport;
    AcDbObjectId m_ucs;
    AcDbObjectId m_baseUcs;
    Adesk::Int16 m_flags = 1;
    Adesk::Int16 m_ucsOrthoType = 0;
    AcGePoint2d m_limmin;
    // Matches the default paper size in the base class.
    AcGePoint2d m_limmax{420.0, 297.0};
    AcGePoint3d m_insertionBase;
    AcGePoint3d m_extmin;
    AcGePoint3d m_extmax;
    AcGePoint3d m_ucsOrigin;
    // The default axes are world X and Y, so a new layout's UCS is not rotated.
    AcGeVector3d m_ucsXAxis = AcGeVector3d::kXAxis;
    AcGeVector3d m_ucsYAxis = AcGeVector3d::kYAxis;
    double m_elevation = 0.0;
    // Separate from the base's private member of the same name, so leftovers of the two subclasses
    // never mix and each list is written back after its own fields.
    platform::db::KeptGroups m_kept;
};
