#pragma once
// The inserters of a head cell's records. They make a record whatever their settings.

#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/inserters/Inserter.h"

class CHeadInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    void SetValue(const CString& value) { m_value = value; }
    void SetVertMode(dezudi::VerticalMode mode) { m_vertMode = mode; }
    void SetHorizMode(dezudi::HorizontalMode mode) { m_horizMode = mode; }
    void SetHorizOffset(double offset) { m_horizOffset = offset; }
    void SetVertOffset(double offset) { m_vertOffset = offset; }

private:
    CString m_value;
    // Kept for callers; the record has no vertical place.
    dezudi::VerticalMode m_vertMode = dezudi::Middle;
    dezudi::HorizontalMode m_horizMode = dezudi::Left;
    double m_horizOffset = 0.0;
    double m_vertOffset = 0.0;
};

class CHeadGradLengthInserter : public Inserter {
public:
    CellObjectInfoPtr GetObjectW() const override;

    // The upper title, then the lower one.
    void SetValue(const CString& value1, const CString& value2);
    void SetHorizOffset(double offset) { m_horizOffset = offset; }
    void SetVertOffset(double offset) { m_vertOffset = offset; }
    // Kept for callers; the diagonal always runs from the base point down to the far end.
    void SetDrection(bool direction) { m_direction = direction; }

private:
    CString m_value1;
    CString m_value2;
    double m_horizOffset = 0.0;
    double m_vertOffset = 0.0;
    bool m_direction = true;
};
