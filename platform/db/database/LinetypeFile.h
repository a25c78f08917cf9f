#pragma once
// Line-type files (".lin"): definitions of the form
//   *NAME,description
//   A,dash,gap,["TEXT",STYLE,S=scale,R=rotation,X=offset,Y=offset],...
// read into a database's line-type table.

#include <string>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Vector2d.h"

class AcDbDatabase;

namespace platform::db {

struct LinetypeElement {
    double length = 0.0;
    bool hasText = false;
    bool hasShape = false;
    std::wstring text;       // the text, or the shape's name
    std::wstring styleName;  // the text style, or the shape file
    double scale = 1.0;
    double rotation = 0.0;  // radians
    bool absoluteRotation = false;
    AcGeVector2d offset;
};

struct LinetypeDefinition {
    std::wstring name;
    std::wstring description;
    bool scaledToFit = false;
    std::vector<LinetypeElement> elements;
};

// The definitions of a file's text; a definition whose pattern cannot be read is left out
// and its name reported in `errors`.
std::vector<LinetypeDefinition> ParseLinetypeFile(const std::wstring& text,
                                                  std::vector<std::wstring>& errors);

// The text of a support file: UTF-8, else the ANSI code page.
std::wstring DecodeFile(const std::string& bytes);

}  // namespace platform::db

// Loads the line type of that name (with * and ? as wildcards) from the file, found along
// the host's search path, into the database (null: the working one). eFileNotFound for
// a file that is not there, eUndefinedLineType for a name the file lacks,
// eBadLinetypeName for a name no line type may have, eDuplicateRecordName when every
// match is loaded already.
Acad::ErrorStatus acdbLoadLineTypeFile(const ACHAR* linetypeName, const ACHAR* fileName,
                                       AcDbDatabase* database);
