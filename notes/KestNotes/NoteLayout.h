#pragma once
// Where the parts of a masked note lie: the leader, the arrow, the shelf, the table's frame,
// the mask behind it and the cell texts, all in the note's plane.

#include <optional>
#include <string>
#include <vector>

#include "notes/KestNotes/NoteTable.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

namespace kest::notes {

struct NoteShape {
    AcGePoint2d first;
    std::optional<AcGePoint2d> additional;
    AcGePoint2d mid;
    AcGePoint2d last;
    bool arrow = false;
    double arrowLength = 0.0;
    bool border = false;
    bool simple = false;
    int shelfIndex = 1;
    double height = 0.0;
    // The mask's scale factor, or none without a mask.
    std::optional<double> mask;
};

struct NoteCellText {
    AcGePoint2d position;  // the start of the baseline
    AcGeVector2d direction;
    std::wstring text;
};

struct NoteLayout {
    std::vector<AcGePoint2d> leader;
    std::vector<AcGePoint2d> arrow;  // the filled triangle, tip first; empty without one
    std::vector<AcGePoint2d> shelf;
    std::vector<std::vector<AcGePoint2d>> frame;
    std::vector<AcGePoint2d> mask;  // empty without one
    std::vector<NoteCellText> texts;
};

// From one row's baseline to the next.
double RowPitch(double height);

NoteLayout LayOutNote(const NoteShape& shape, const NoteTable& table);

}  // namespace kest::notes
