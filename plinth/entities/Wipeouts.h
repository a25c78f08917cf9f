#pragma once
// Masking frames behind single-line texts, made as references to a frame block of a
// template drawing stretched over the text, and the switch of wipeout frames.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Text.h"

namespace cmnCommonFuncs {

// Points the reference (open for write or not in a drawing) at the block, brought in from
// the template when the working drawing lacks it, and stretches it over the text's
// extents: centred, 1.2 times as wide and high. False, with the reference untouched,
// when the block cannot be had.
bool CreateWipeoput(AcDbText* text, const CString& blockName, const CString& templatePath,
                    AcDbBlockReference*& reference);
// The same with a new reference added to model space of the working drawing.
bool CreateWipeoput(AcDbText* text, const CString& blockName, const CString& templatePath,
                    AcDbObjectId& id);
// Queues the WIPEOUT command's Frames option for the current document, without echo.
bool WipeoputFrames(bool showFrames);

}  // namespace cmnCommonFuncs
