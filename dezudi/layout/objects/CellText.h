#pragma once
// A text of a cell, drawn as a multiline text.

#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"

class CCellText : public CCellObject {
public:
    // Read back from the entity later: no text, not turned, no own rotation.
    explicit CCellText(const AcDbObjectId& id);
    CCellText(const CString& text, const double& angle, const AcGePoint2d& position, bool rotate);

    void TransformBy(const AcGeMatrix3d& matrix) override;
    bool IsInBoundary(const AcGePoint2dArray& boundary) const override;

    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    double GetAngle() const { return m_angle; }
    AcGePoint2d GetPosition() const { return m_position; }
    void SetPosition(const AcGePoint2d& position) { m_position = position; }
    // The entity gets the object's own rotation instead of the style's.
    bool GetRotate() const { return m_rotate; }

private:
    CString m_text;
    // Degrees.
    double m_angle = 0.0;
    AcGePoint2d m_position;
    bool m_rotate = false;
};
