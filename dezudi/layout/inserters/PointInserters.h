#pragma once
// The inserters of the records placed at one station. A distance below 0 is not set: the
// text, line, text-on-line and text-with-lines inserters make no record then.

#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/inserters/Inserter.h"

class CTextInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    void SetValue(const CString& value) { m_value = value; }
    void SetDist(double dist) { m_dist = dist; }
    void SetAngle(double angle) { m_angle = angle; }
    void SetVMode(dezudi::VerticalMode mode) { m_vMode = mode; }
    void SetMargin(double margin) { m_margin = margin; }

private:
    CString m_value;
    double m_dist = -1.0;
    double m_angle = 0.0;
    dezudi::VerticalMode m_vMode = dezudi::Middle;
    double m_margin = 0.0;
};

class CLineInserter : public Inserter {
public:
    // From the top edge at the first distance to the bottom edge at the second, the margin
    // in from each.
    CellObjectInfoPtr GetObjectW() const override;

    // Square across the cell.
    void SetDist(double dist) { SetDist(dist, dist); }
    void SetDist(double dist1, double dist2);
    void SetVMode(dezudi::VerticalMode mode) { m_vMode = mode; }
    void SetMargin(double margin) { m_margin = margin; }

private:
    double m_dist1 = -1.0;
    double m_dist2 = -1.0;
    // Kept for callers; the line runs from edge to edge whatever it is.
    dezudi::VerticalMode m_vMode = dezudi::Middle;
    double m_margin = 0.0;
};

class CBlockRefInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    void SetName(const CString& name) { m_name = name; }
    void SetFilePath(const CString& path) { m_filePath = path; }
    void SetOffsetX(double offset) { m_offsetX = offset; }
    void SetModeY(dezudi::VerticalMode mode) { m_modeY = mode; }
    void SetMarginY(double margin) { m_marginY = margin; }
    void SetAngle(double angle) { m_angle = angle; }
    void SetScale(const AcGeScale2d& scale) { m_scale = scale; }

private:
    CString m_name;
    CString m_filePath;
    double m_offsetX = 0.0;
    dezudi::VerticalMode m_modeY = dezudi::Middle;
    double m_marginY = 0.0;
    // Degrees.
    double m_angle = 0.0;
    AcGeScale2d m_scale{1.0, 1.0};
};

class CLineWithTextInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    void SetValue(const CString& value) { m_value = value; }
    void SetDist(double dist) { m_dist = dist; }
    void SetAngle(double angle) { m_angle = angle; }
    void SetVertMode(dezudi::VerticalMode mode) { m_vertMode = mode; }
    void SetHorMode(dezudi::HorizontalMode mode) { m_horMode = mode; }
    void SetXOffset(double offset) { m_xOffset = offset; }
    void SetYOffset(double offset) { m_yOffset = offset; }

private:
    CString m_value;
    double m_dist = -1.0;
    // Kept for callers; the record has no angle.
    double m_angle = 0.0;
    dezudi::VerticalMode m_vertMode = dezudi::Middle;
    dezudi::HorizontalMode m_horMode = dezudi::Center;
    double m_xOffset = 0.0;
    double m_yOffset = 0.0;
};

class CTextWithLinesInserter : public Inserter {
public:
    // At mid height, as the record's short form places it.
    CellObjectInfoPtr GetObjectW() const override;

    void SetValue(const CString& value) { m_value = value; }
    void SetDist(double dist) { m_dist = dist; }

private:
    CString m_value;
    double m_dist = -1.0;
};
