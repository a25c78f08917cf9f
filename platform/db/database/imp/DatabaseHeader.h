#pragma once
// The drawing-wide settings a database keeps (the header of a DXF file), and the variables
// of other programs that a read drawing carried, kept as they were.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/data/Color.h"
#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace platform::db {

struct DatabaseHeader {
    // As the file read named them; a new drawing is of the current version.
    AcDb::AcDbDwgVersion fileVersion = AcDb::kDHL_CURRENT;
    std::string codePage = "ANSI_1252";
    // The line end of the file read, which a save keeps; CR LF, as the CAD writes, for a
    // new drawing.
    std::string lineEnd = "\r\n";
    // The record names header variables held as read, by variable, written where the
    // drawing has no record of that name.
    std::map<std::string, std::string> namesAsRead;
    AcGePoint3d insbase;
    AcGePoint3d extmin{1.0e20, 1.0e20, 1.0e20};
    AcGePoint3d extmax{-1.0e20, -1.0e20, -1.0e20};
    AcGePoint2d limmin;
    AcGePoint2d limmax{420.0, 297.0};
    double ltscale = 1.0;
    double celtscale = 1.0;
    double textsize = 2.5;
    double pdsize = 0.0;
    double elevation = 0.0;
    double thickness = 0.0;
    double angbase = 0.0;
    Adesk::Int16 pdmode = 0;
    Adesk::Int16 luprec = 4;
    Adesk::Int16 lunits = 2;
    Adesk::Int16 aunits = 0;
    Adesk::Int16 auprec = 0;
    Adesk::Int16 angdir = 0;
    Adesk::Int16 tilemode = 1;
    Adesk::Int16 attmode = 1;
    Adesk::Int16 measurement = 1;
    Adesk::Int16 insunits = 6;
    AcCmColor cecolor;
    AcDb::LineWeight celweight = AcDb::kLnWtByLayer;
    AcDbObjectId clayer;
    AcDbObjectId celtype;
    AcDbObjectId textstyle;
    AcDbObjectId dimstyle;
    AcGePoint3d ucsorg;
    AcGeVector3d ucsxdir = AcGeVector3d::kXAxis;
    AcGeVector3d ucsydir = AcGeVector3d::kYAxis;
};

// A header variable of another program: its name and its groups as (code, text).
struct ForeignHeaderVariable {
    std::wstring name;
    std::vector<std::pair<int, std::string>> groups;
};

}  // namespace platform::db
