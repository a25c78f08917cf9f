#pragma once
// Spreads the texts of a section's text-with-lines values apart along the section where they
// would overlap, and bends each text's two lines so that their outer ends stay at the value.
// It works on the cell objects in memory; the drivers draw the result.

#include <vector>

#include "dezudi/layout/cells/Cell.h"
#include "platform/ge/Vector2d.h"

class CPart;

class CTextThinner {
public:
    explicit CTextThinner(CPart* part) : m_part(part) {}

    // True when done or when there is nothing to do; false, with nothing moved, when an
    // entry holds no objects.
    bool ThinningText();

private:
    // Texts laid out together over [low, high]; each entry's distance is its target.
    struct NewTextGroupItem {
        std::vector<CellContentGroup> texts;
        double low = 0.0;
        double high = 0.0;
    };

    bool BuildTextGroup(const std::vector<CellContentGroup>& texts,
                        std::vector<NewTextGroupItem>& groups) const;
    static void ThiningGroup(std::vector<NewTextGroupItem>& groups);
    bool RedrawTextGroup(std::vector<NewTextGroupItem>& groups) const;
    bool RedrawText(const CellContentGroup& text, AcGeVector2d& displacement) const;
    static bool RedrawLines(const CellContentGroup& text, const AcGeVector2d& displacement);
    double Step() const;

    CPart* m_part;
};
