/*
 * Declares the records and tables for views, tiled viewports and user coordinate systems. The
 * first two derive from one abstract record that owns the camera and its DWG fields, while a
 * coordinate system has no camera and derives straight from the symbol table record. Getters
 * return copies or plain values, so a record can be changed only through its setters or by reading
 * a file. Each concrete record offers dxfKind, which describes its DXF groups as a static table.
 */
#pragma once
// Views: the named views, the tiled viewports of model space and the named user
// coordinate systems; the dimension styles, declared with them before, come along.

#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/RecordFields.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

// What a view and a viewport share: where the camera looks and how far it sees.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);

public:
    AcGePoint2d centerPoint() const { return m_center; }
    Acad::ErrorStatus setCenterPoint(const AcGePoint2d& center);
    // Height and width are the size of the visible area, and both setters insist on a value above
    // zero.
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    AcGePoint3d target() const { return m_target; }
    Acad::ErrorStatus setTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const { return m_direction; }
    Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
    double viewTwist() const { return m_twist; }
    Acad::ErrorStatus setViewTwist(double angle);
    double lensLength() const { return m_lensLength; }
    Acad::ErrorStatus setLensLength(double length);
    // The distance is returned even while front clipping is off; frontClipEnabled tells whether it
    // counts.
    double frontClipDistance() const { return m_frontClip; }
    Acad::ErrorStatus setFrontClipDistance(double distance);
    double backClipDistance() const { return m_backClip; }
    Acad::ErrorStatus setBackClipDistance(double distance);
    // Bits of the view mode.
    bool perspectiveEnabled() const { return (m_viewMode & kPerspective) != 0; }
    Acad::ErrorStatus setPerspectiveEnabled(bool enabled);
    bool frontClipEnabled() const { return (m_viewMode & kFrontClip) != 0; }
    Acad::ErrorStatus setFrontClipEnabled(bool enabled);
    bool backClipEnabled() const { return (m_viewMode & kBackClip) != 0; }
    Acad::ErrorStatus setBackClipEnabled(bool enabled);
    // True when the bit is clear, so a new record, whose mode is 0, reports the clip plane at the
    // eye.
    bool frontClipAtEye() const { return (m_viewMode & kFrontClipNotAtEye) == 0; }
    Acad::ErrorStatus setFrontClipAtEye(bool atEye);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Protected, so that only a derived record can be constructed.
    AcDbAbstractViewTableRecord() = default;
    // Group 71 of the view mode, used by both kinds.
    Adesk::Int16 m_viewMode = 0;

private:
    // Each constant is a single bit of m_viewMode, which goes to the files unchanged, so the
    // values are fixed by the format. For example, 5 means perspective with back clipping.
    static constexpr Adesk::Int16 kPerspective = 1;
    static constexpr Adesk::Int16 kFrontClip = 2;
    static constexpr Adesk::Int16 kBackClip = 4;
    // Named for the negative, so both frontClipAtEye and its setter have to invert it.
    static constexpr Adesk::Int16 kFrontClipNotAtEye = 16;
    // The common path of the four mode setters, which keeps each from disturbing the others' bits.
    Acad::ErrorStatus setViewModeBit(Adesk::Int16 bit, bool on);

private:
    AcGePoint2d m_center;
    // Height and width start above zero, so the aspect is defined even before a DXF file has given
    // either of them.
    double m_height = 297.0;
    double m_width = 420.0;
    AcGePoint3d m_target;
    // The direction runs from the target towards the camera, so the Z axis is a plan view from
    // above.
    AcGeVector3d m_direction = AcGeVector3d::kZAxis;
    // In radians, about the line of sight.
    double m_twist = 0.0;
    double m_lensLength = 50.0;
    double m_frontClip = 0.0;
    double m_backClip = 0.0;

    // Both derived records name these private members in their DXF tables, which needs friendship;
    // DWG filing goes through the base's methods instead.
    friend class AcDbViewportTableRecord;
    friend class AcDbViewTableRecord;
};

// A tiled viewport: the shared camera plus a place in the window and the snap and grid settings.
// It names the abstract view record as the second argument of FieldedRecord, where the UCS record
// leaves that argument out.
class AcDbViewportTableRecord
    : public platform::db::FieldedRecord<AcDbViewportTableRecord, AcDbAbstractViewTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);

public:
    AcDbViewportTableRecord() = default;

    // The viewport's number as the CVPORT variable counts: 2 for the first.
    Adesk::Int16 number() const;
    // The corners are fractions of the window, from 0,0 at the lower left to 1,1 at the upper
    // right. The setters do not check this range.
    AcGePoint2d lowerLeftCorner() const { return m_lowerLeft; }
    Acad::ErrorStatus setLowerLeftCorner(const AcGePoint2d& point);
    AcGePoint2d upperRightCorner() const { return m_upperRight; }
    Acad::ErrorStatus setUpperRightCorner(const AcGePoint2d& point);
    AcGePoint2d snapBase() const { return m_snapBase; }
    Acad::ErrorStatus setSnapBase(const AcGePoint2d& point);
    AcGeVector2d snapIncrements() const { return m_snapIncrements; }
    Acad::ErrorStatus setSnapIncrements(const AcGeVector2d& increments);
    AcGeVector2d gridIncrements() const { return m_gridIncrements; }
    Acad::ErrorStatus setGridIncrements(const AcGeVector2d& increments);
    double snapAngle() const { return m_snapAngle; }
    Acad::ErrorStatus setSnapAngle(double angle);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbViewportTableRecord>& dxfKind();

private:
    AcGePoint2d m_lowerLeft;
    // Together with the zero lower left corner, this makes a new viewport fill the whole window.
    AcGePoint2d m_upperRight{1.0, 1.0};
    AcGePoint2d m_snapBase;
    // Separate steps for X and Y, so snap and grid need not be square.
    AcGeVector2d m_snapIncrements{10.0, 10.0};
    AcGeVector2d m_gridIncrements{10.0, 10.0};
    // In radians, and written to DXF in degrees like the view twist.
    double m_snapAngle = 0.0;
};

// A named view: the shared camera and one flag that tells model space from paper space.
class AcDbViewTableRecord
    : public platform::db::FieldedRecord<AcDbViewTableRecord, AcDbAbstractViewTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);

public:
    AcDbViewTableRecord() = default;

    bool isPaperspaceView() const { return (m_flags & kPaperspace) != 0; }
    Acad::ErrorStatus setIsPaperspaceView(bool paperspace);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbViewTableRecord>& dxfKind();

private:
    // A bit of m_flags, not of the view mode, where the same value 1 stands for perspective.
    static constexpr Adesk::Int16 kPaperspace = 1;
    // The view's own bits of group 70.
    Adesk::Int16 m_flags = 0;
};

// Stores an origin and two axes; the third axis follows from these and has no member.
class AcDbUCSTableRecord : public platform::db::FieldedRecord<AcDbUCSTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);

public:
    AcDbUCSTableRecord() = default;

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    AcGeVector3d xAxis() const { return m_xAxis; }
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const { return m_yAxis; }
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbUCSTableRecord>& dxfKind();

private:
    AcGePoint3d m_origin;
    // With the zero origin, the default axes make a new record equal to the world coordinate
    // system.
    AcGeVector3d m_xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d m_yAxis = AcGeVector3d::kYAxis;
};

// Several records here can share one name, so a name alone does not pick out a viewport; its
// number() goes by position in the table instead.
class AcDbViewportTable : public platform::db::SymbolTableOf<AcDbViewportTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbViewportTable);

public:
    const ACHAR* dxfTableName() const override { return L"VPORT"; }
    // The tiled viewports of the window are all "*Active".
    bool namesMayRepeat() const override { return true; }
};

using AcDbViewportTableIterator = platform::db::SymbolTableIteratorOf<AcDbViewportTableRecord>;

// Keeps the inherited rule on repeated names, unlike the viewport table.
class AcDbViewTable : public platform::db::SymbolTableOf<AcDbViewTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbViewTable);

public:
    const ACHAR* dxfTableName() const override { return L"VIEW"; }
};

using AcDbViewTableIterator = platform::db::SymbolTableIteratorOf<AcDbViewTableRecord>;

class AcDbUCSTable : public platform::db::SymbolTableOf<AcDbUCSTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbUCSTable);

public:
    // Matches the name under which the UCS record class is registered.
    const ACHAR* dxfTableName() const override { return L"UCS"; }
};

using AcDbUCSTableIterator = platform::db::SymbolTableIteratorOf<AcDbUCSTableRecord>;
