#pragma once
// The blocks a construction makes in the working drawing: found by name, or made empty
// with millimetres as insertion units and the origin at 0, and filled with new entities.

#include <memory>

#include "bom/construction/device/InstructionContext.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

// The block of the name. When there was none, `made` holds the new one, open for write;
// otherwise it stays empty. Code 128 with the status when the drawing refuses (status 3
// without a working drawing).
bool OpenDeviceBlock(const CString& name, AcDbObjectId& blockId,
                     AcDbObjectPointer<AcDbBlockTableRecord>& made, CInstructionContext& context);

// The entity handed to the new block; when the block refuses it, the block is erased and
// the step fails with code 128.
bool AppendToNewBlock(AcDbBlockTableRecord& block, std::unique_ptr<AcDbEntity>& entity,
                      CInstructionContext& context);
