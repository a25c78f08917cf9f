/*
 * Holds in memory what it takes to place one block: name, template path, position, angle and
 * scale. The setters change these values alone and queue no drawing action; PushAction of the base
 * class is a separate call.
 */
#pragma once
// A block reference of a cell, made from a block of a template drawing.

#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Scale.h"

class CCellBlockRef : public CCellObject {
public:
    // Passes on the type and the id alone; the angle is 0.0 and both strings are empty until the
    // setters fill them.
    explicit CCellBlockRef(const AcDbObjectId& id);
    CCellBlockRef(const CString& blockName, const CString& templatePath,
                  const AcGePoint2d& position, const double& angle, const AcGeScale2d& scale);

    // The scale stays as it is.
    void TransformBy(const AcGeMatrix3d& matrix) override;
    bool IsInBoundary(const AcGePoint2dArray& boundary) const override;

    CString GetBlockName() const { return m_blockName; }
    void SetBlockName(const CString& name) { m_blockName = name; }
    CString GetTemplatePath() const { return m_templatePath; }
    void SetTemplatePath(const CString& path) { m_templatePath = path; }
    AcGePoint2d GetPosition() const { return m_position; }
    void SetPosition(const AcGePoint2d& position) { m_position = position; }
    double GetAngle() const { return m_angle; }
    // Kept as given, with no wrapping into a single turn.
    void SetAngle(const double& angle) { m_angle = angle; }
    AcGeScale2d GetScale() const { return m_scale; }
    void SetScale(const AcGeScale2d& scale) { m_scale = scale; }

private:
    CString m_blockName;
    CString m_templatePath;
    AcGePoint2d m_position;
    // Degrees.
    double m_angle = 0.0;
    AcGeScale2d m_scale;
};
