#pragma once
// One rectangular field of the cellar, in memory: its geometry and outline, its border and
// content styles, its content objects and the action the drawing side still owes it. A
// copy shares the content objects.

#include <utility>
#include <vector>

#include "dezudi/layout/content/CellObjectInfo.h"
#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"

// The objects made for one text-with-lines record at its distance along the cell.
using CellContentGroup = std::pair<double, CellObjectList>;

class CCell {
public:
    CCell();
    explicit CCell(const AcGeVector2d& dirX);
    CCell(const AcDbObjectId& id, AcGeVector2d dirX);

    AcDbObjectId GetObjectId() const { return m_objectId; }
    void SetObjectId(const AcDbObjectId& id) { m_objectId = id; }
    dezudi::Action GetAction() const { return m_action; }
    void SetAction(const dezudi::Action& action) { m_action = action; }

    AcGePoint2d GetBasePnt() const { return m_basePoint; }
    // Moves the outline and every object with the base point.
    void SetBasePnt(const AcGePoint2d& point);
    double GetWidth() const { return m_width; }
    void SetWidth(const double& width);
    double GetHeight() const { return m_height; }
    void SetHeight(const double& height);
    // The outline's first edge: the x direction scaled by the width.
    AcGeVector2d GetDirection() const;
    AcGeVector2d GetDirectX() const { return m_dirX; }
    // The outline follows at the next change of width or height.
    void SetDirectX(const AcGeVector2d& dirX);
    const AcGePoint2dArray& GetOutline() const { return m_outline; }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CString GetHandle() const { return m_handle; }
    void SetHandle(const CString& handle) { m_handle = handle; }
    CString GetKey() const { return m_key; }
    void SetKey(const CString& key) { m_key = key; }

    const CPolyOptItem& GetBorderOpt() const { return m_border; }
    // For the drivers, which read the options back from the frame.
    CPolyOptItem& GetBorderOptM() { return m_border; }
    const CellObjectStyle& GetObjStyle() const { return m_objStyle; }
    CellObjectStyle& GetObjStyleM() { return m_objStyle; }
    // Objects already made keep the style they were made with.
    void SetObjStyle(const CellObjectStyle& style) { m_objStyle = style; }

    bool IsFreezed() const { return m_freezed; }
    void SetFreezed(bool freezed) { m_freezed = freezed; }

    // The kind's transformer lays the record out in the cell with the style; false for a
    // kind without one, for a failed transformation (told on the command line) and while
    // the cell holds no object.
    bool AddValue(CellObjectInfoPtr content, const CellObjectStyle& style);
    bool AddValue(CellObjectInfoPtr content);

    const CellObjectList& GetObjects() const { return m_objects; }
    // For the drivers, which replace the objects by those read back or drop erased ones.
    CellObjectList& GetObjectsM() { return m_objects; }
    const std::vector<CellContentGroup>& GetPositionedTexts() const { return m_positionedTexts; }
    std::vector<CellContentGroup>& GetPositionedTextsM() { return m_positionedTexts; }

    void TransformBy(const AcGeMatrix3d& matrix);
    // Queues the erase action on every object; the lists keep them for the drivers.
    void Clear();

protected:
    // Rebuilds the outline from the base point, the directions, the width and the height.
    void InitData();
    // Gives every object the cell's style and an update where nothing but None is pending.
    void UpdateCellObjectsByStyle();
    void SetBorderOpt(const CPolyOptItem& border) { m_border = border; }

private:
    dezudi::Action m_action = dezudi::None;
    AcDbObjectId m_objectId;
    CString m_handle;
    CString m_key;
    CString m_name;
    AcGePoint2d m_basePoint;
    double m_width = -1.0;
    double m_height = -1.0;
    AcGePoint2dArray m_outline;
    CellObjectList m_objects;
    std::vector<CellContentGroup> m_positionedTexts;
    CellObjectStyle m_objStyle;
    CPolyOptItem m_border;
    AcGeVector2d m_dirX;
    AcGeVector2d m_dirY;
    bool m_freezed = false;
};
