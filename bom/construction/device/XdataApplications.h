#pragma once
// Numbered applications of a device's extended data (map pieces, anchor coordinates) and the
// removal of those a shorter rewrite leaves behind.

#include <functional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

// "%s_%d" of the map's application and the piece number, counted from 1.
CString MapPieceApplication(const CString& application, int piece);

// For each index from `first` on, removes the data of every application `namesAt` gives,
// until an index where none of them carries data. The object is open for write.
void RemoveApplicationsFrom(AcDbObject* object, int first,
                            const std::function<std::vector<CString>(int)>& namesAt);
