#pragma once
// Whether libfreexl can walk a workbook stream without reading past what it holds. It trusts
// every record's length and every length a record gives of its strings, and sizes a sheet's
// cells by the largest row and column it is told of.

#include "platform/office/XlsBytes.h"

namespace platform::office {

// True when every record lies in the stream and is no longer than the format allows, every
// string of a number format, a text cell, a sheet's name and the shared strings lies in its
// record, every sheet size and cell is inside the format's sheet, and every listed sheet is
// met, sized once and holds its cells inside its size.
bool RecordsStayInBounds(const FileBytes& stream);

}  // namespace platform::office
