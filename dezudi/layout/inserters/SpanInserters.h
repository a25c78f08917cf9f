#pragma once
// The inserters of the records over a range. They make a record whatever their distances.

#include <utility>

#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/inserters/Inserter.h"

// The settings the three lines-with-text kinds share.
class SpanTextInserter : public Inserter {
public:
    void SetValue(const CString& value) { m_value = value; }
    void SetDist(double dist1, double dist2);
    // Kept for callers; the records take the mode from the cell's style.
    void SetVertMode(dezudi::VerticalMode mode) { m_vertMode = mode; }
    void SetYOffset(double offset) { m_yOffset = offset; }
    void SetAutoRotation(bool autoRotation) { m_autoRotation = autoRotation; }

protected:
    CString m_value;
    double m_dist1 = -1.0;
    double m_dist2 = -1.0;
    dezudi::VerticalMode m_vertMode = dezudi::Middle;
    double m_yOffset = 0.0;
    bool m_autoRotation = false;
};

class CLinesWithTextInserter : public SpanTextInserter {
public:
    CellObjectInfoPtr GetObjectW() const override;
};

class CSemiLinesWithTextInserter : public SpanTextInserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    // How far the half lines rise from the bottom edge.
    void SetHeight(double height) { m_height = height; }

private:
    double m_height = 0.0;
};

class CSemiCrossLinesWithTextInserter : public SpanTextInserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    // Of the strokes towards the centre.
    void SetLineLength(double length) { m_lineLength = length; }

private:
    double m_lineLength = 0.0;
};

class CGradLengthInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    // The upper text, then the lower one.
    void SetValue(const CString& value1, const CString& value2);
    void SetDist(double dist1, double dist2);
    void SetDirection(CellGradLengthInfo::GRAD_TYPE direction) { m_direction = direction; }
    void SetOffset1(double x, double y) { m_offset1 = {x, y}; }
    void SetOffset2(double x, double y) { m_offset2 = {x, y}; }

private:
    double m_dist1 = -1.0;
    double m_dist2 = -1.0;
    CString m_value1;
    CString m_value2;
    CellGradLengthInfo::GRAD_TYPE m_direction = CellGradLengthInfo::Level;
    std::pair<double, double> m_offset1{0.0, 0.0};
    std::pair<double, double> m_offset2{0.0, 0.0};
};
