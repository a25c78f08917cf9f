#pragma once
// How colours, transparencies, references by name and counted bytes pass through the filers.

#include <string>
#include <string_view>

#include "platform/db/data/Color.h"
#include "platform/db/filing/Filer.h"

namespace platform::db {

enum class TableKind {
    kBlock,
    kLayer,
    kLinetype,
    kTextStyle,
    kView,
    kUcs,
    kRegApp,
    kDimStyle,
    kViewport
};

// Bytes after their count, for copies and undo; a failed read leaves `bytes` empty.
void WriteSizedBytes(AcDbDwgFiler* filer, std::string_view bytes);
void ReadSizedBytes(AcDbDwgFiler* filer, std::string& bytes);

void WriteColor(AcDbDwgFiler* filer, const AcCmColor& color);
void ReadColor(AcDbDwgFiler* filer, AcCmColor& color);

// Whether the version the filer writes for holds true colours (420) and transparency (440):
// both came with R2004.
bool HoldsTrueColors(const AcDbDxfFiler* filer);
// Group 62 with the palette index (negative for a layer that is off) and, for a true
// colour, group 420; where the version holds no true colour, the nearest palette index.
void WriteDxfColor(AcDbDxfFiler* filer, const AcCmColor& color, bool negative = false);
// Takes group 62 or 420 into the colour; false for any other group. For 62 `negative`
// tells whether the index was below zero.
bool ReadDxfColor(const resbuf& item, AcCmColor& color, bool* negative = nullptr);

// The name of the symbol table record, or an empty text; valid while the record lives.
const std::wstring& RecordName(const AcDbObjectId& id);
// Points `slot` at the record of that name in the table, now or, while a file is being
// read, once everything is read.
void ResolveNameLater(AcDbDxfFiler* filer, TableKind table, std::wstring_view name,
                      AcDbObjectId& slot);

}  // namespace platform::db
