#pragma once
// A union of sections under one narrow cell in front of their heads that shows the union's
// name over their whole height.

#include <vector>

#include "dezudi/layout/cells/UnionCell.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/layout/styles/UnionStyle.h"

class CUnion {
public:
    using PartList = std::vector<CPart*>;

    CUnion(const CString& key, const CUnionStyle& style, AcGeVector2d dirX);
    explicit CUnion(const AcGeVector2d& dirX);
    // To be read back from the union cell's entity.
    CUnion(const AcDbObjectId& id, const AcGeVector2d& dirX);
    // Along the world axes, without a style.
    static CUnion CreateEmptyUnion();

    AcDbObjectId GetObjectId() const { return m_unionCell.GetObjectId(); }
    CString GetKey() const { return m_unionCell.GetKey(); }
    void SetKey(const CString& key) { m_unionCell.SetKey(key); }
    CString GetDezudiGuid() const { return m_unionCell.GetHandle(); }
    void SetDezudiGuid(const CString& guid) { m_unionCell.SetHandle(guid); }
    CString GetName() const { return m_unionCell.GetName(); }
    void SetName(const CString& name) { m_unionCell.SetName(name); }

    // The style's data type is carried by the style alone.
    void SetStyle(const CUnionStyle& style);
    CUnionStyle GetStyle() const;
    bool GetWorkExtents(CPart::Extents& extents) const;

    AcGePoint2d GetBasePoint() const { return m_unionCell.GetBasePnt(); }
    // Puts the cell just before the point along the x direction, as it is stored.
    void SetBasePoint(const AcGePoint2d& point);
    double GetHeight() const { return m_unionCell.GetHeight(); }
    void SetHeight(double height) { m_unionCell.SetHeight(height); }
    double GetWidth() const { return m_unionCell.GetWidth(); }
    // Puts the name into the cell.
    bool Transform() { return m_unionCell.Transform(); }

    void SetPartId(const AcDbObjectIdArray& ids) { m_unionCell.SetPartIdArr(ids); }
    AcDbObjectIdArray GetPartId() const { return m_unionCell.GetPartIdArr(); }
    const CUnionCell& GetUnionCell() const { return m_unionCell; }
    CUnionCell& GetUnionCellM() { return m_unionCell; }
    // The cell is not touched.
    void SetDirectX(const AcGeVector2d& dirX);
    AcGeVector2d GetDirectX() const { return m_dirX; }
    void SetShowUnion(bool show) { m_showUnion = show; }
    bool GetShowUnion() const { return m_showUnion; }
    void ClearValues() { m_unionCell.Clear(); }
    void SetFreezed(bool freezed) { m_unionCell.SetFreezed(freezed); }
    bool IsFreezed() const { return m_unionCell.IsFreezed(); }

protected:
    // By exact head name, case counting; null when none.
    static CPart* GetPart(const CString& name, const PartList& parts);
    static bool IsEquelPartKey(CPart* const& part, const CString& name);
    static CPart* GetPart(const AcDbObjectId& id, const PartList& parts);
    static PartList::const_iterator GetPartIt(const AcDbObjectId& id, const PartList& parts);
    static bool IsEquelPartId(CPart* const& part, const AcDbObjectId& id);
    // From the highest base point across the cellar down.
    static void SortParts(PartList& parts);
    static void SetWorkingLength(const PartList& parts, const double& length);
    static void SetWorkingRange(const PartList& parts, const double& from, const double& to);

private:
    CUnion();

    CUnionCell m_unionCell;
    AcGeVector2d m_dirX;
    AcGeVector2d m_dirY;
    bool m_showUnion = true;
};
