#pragma once
// Draws, stores, loads and erases whole sections (head and working cell together) and
// unions (their union cell) through the cell drivers.

#include "dezudi/drawing/CellObjectCollector.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/layout/parts/Union.h"
#include "platform/ge/Vector2d.h"

class CPartDriver {
public:
    CPartDriver(const CString* contextName, CPart* part, CCellCandidates* candidates,
                const AcGeVector2d* displacement);
    virtual ~CPartDriver() = default;

    // The working cell, then the head cell its record names; a head that cannot be read
    // leaves the section without its head.
    virtual bool Load(bool withObjects);
    // The head cell first; false at the first cell that fails.
    virtual bool ApplyAction(const dezudi::Action& action);
    virtual bool UpdateObjectsGrafix(bool store);
    // A head never drawn is drawn on an update; a hidden head is not drawn and one drawn
    // before it was hidden goes.
    dezudi::Action GetHeadAction(const dezudi::Action& action) const;

private:
    const CString* m_contextName;
    CPart* m_part;
    CCellCandidates* m_candidates;
    const AcGeVector2d* m_displacement;
};

class CUnionDriver {
public:
    CUnionDriver(const CString* contextName, CUnion* unionOfParts, CCellCandidates* candidates,
                 const AcGeVector2d* displacement);
    virtual ~CUnionDriver() = default;

    virtual bool Load();
    virtual bool ApplyAction(const dezudi::Action& action);
    virtual bool UpdateObjectsGrafix(bool store);

private:
    const CString* m_contextName;
    CUnion* m_union;
    CCellCandidates* m_candidates;
    const AcGeVector2d* m_displacement;
};
