#pragma once
// One drawing entity of a cell's content, kept in memory: the geometry the entity must get,
// the style whose options apply to it, its id once it exists and a stack of drawing actions
// still to be carried out.

#include <memory>
#include <vector>

#include "dezudi/layout/styles/CellObjectStyle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point2d.h"

class CCellObject {
public:
    explicit CCellObject(dezudi::Type type);
    CCellObject(dezudi::Type type, const AcDbObjectId& id);
    CCellObject(const CCellObject&) = default;
    CCellObject& operator=(const CCellObject&) = default;
    virtual ~CCellObject() = default;

    // The stored geometry follows a transformation of the cell.
    virtual void TransformBy(const AcGeMatrix3d& matrix) = 0;
    // Inside or on the closed outline of the vertices.
    virtual bool IsInBoundary(const AcGePoint2dArray& boundary) const = 0;

    AcDbObjectId GetObjectId() const { return m_objectId; }
    void SetObjectId(const AcDbObjectId& id) { m_objectId = id; }
    AcGeVector2d GetDirX() const { return m_dirX; }
    void SetDirX(const AcGeVector2d& dirX) { m_dirX = dirX; }
    dezudi::Type GetType() const { return m_type; }
    const CellObjectStyle& GetStyle() const { return m_style; }
    void SetStyle(const CellObjectStyle& style) { m_style = style; }

    void PushAction(const dezudi::Action& action) { m_actions.push_back(action); }
    bool HasAction() const { return !m_actions.empty(); }
    // The top of the stack, None when it is empty.
    dezudi::Action ShowAction() const;
    // Takes the top off; None, and nothing taken, when the stack is empty.
    dezudi::Action PopAction();

private:
    CellObjectStyle m_style;
    dezudi::Type m_type;
    std::vector<dezudi::Action> m_actions;
    AcDbObjectId m_objectId;
    AcGeVector2d m_dirX;
};

using CCellObjectPtr = std::shared_ptr<CCellObject>;
using CellObjectList = std::vector<CCellObjectPtr>;
