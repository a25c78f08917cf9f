#pragma once
// The base of the inserters: each turns a few settings into one content record of its kind
// and appends it to the working cell of the section it is bound to. The module shares one
// inserter per kind, so its settings stay from one use to the next.

#include "dezudi/layout/content/CellObjectInfo.h"
#include "dezudi/layout/styles/CellObjectStyle.h"

class CPart;

class Inserter {
public:
    Inserter() = default;
    Inserter(const Inserter&) = default;
    Inserter& operator=(const Inserter&) = default;
    virtual ~Inserter() = default;

    void SetPart(CPart* part) { m_part = part; }
    // False without a section or while the settings make no record; true once the record
    // went to the section, whatever the section made of it.
    bool Append(const CellObjectStyle& style);
    // With the working cell's own style.
    bool Append();

    // A new record from the settings, or empty while they allow none.
    virtual CellObjectInfoPtr GetObjectW() const = 0;

private:
    CPart* m_part = nullptr;
};
