#pragma once
// The drivers of the four kinds of cell objects: texts as multiline texts, lines as open
// lightweight polylines, block references of template blocks, and masked notes.

#include "dezudi/drawing/CellObjectDriver.h"

class CCellTextDriver : public CCellObjectDriver {
public:
    using CCellObjectDriver::CCellObjectDriver;
    bool Create() override;

protected:
    // An update only moves the text; its contents and look stay.
    bool WriteGrafix() override;
    bool ReadGrafix() override;
};

class CCellLineDriver : public CCellObjectDriver {
public:
    using CCellObjectDriver::CCellObjectDriver;
    // Made even when the line options cannot be applied.
    bool Create() override;

protected:
    bool WriteGrafix() override;
    bool ReadGrafix() override;
};

class CCellBlockRefDriver : public CCellObjectDriver {
public:
    using CCellObjectDriver::CCellObjectDriver;
    bool Create() override;

protected:
    bool WriteGrafix() override;
    bool ReadGrafix() override;
    // The block name and template path, which no entity property holds.
    bool WriteKindXData(AcDbObject* entity) override;
    bool ReadKindXData(const AcDbObject* entity) override;
};

class CCellNoteDriver : public CCellObjectDriver {
public:
    using CCellObjectDriver::CCellObjectDriver;
    bool Create() override;

protected:
    // Rows beyond the note's table are dropped.
    bool WriteGrafix() override;
    bool ReadGrafix() override;
};
