#pragma once
// A working drawing, a device's settings on its own layer and a way to run statements
// inside an instruction's object, keeping the output reference, the anchors and the context.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bom/construction/interpreter/InstructionInterpreter.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"

class InstructionRun : public dbtest::DrawingTest {
protected:
    explicit InstructionRun(ParamMap startValues) : values(std::move(startValues)) {
        settings.layer = L"ТК_АРМАТУРА";
    }

    bool run(const CString& statements) {
        const CString text = L"<instruction><object>" + statements + L"</object></instruction>";
        CInstructionInterpreter interpreter(&settings, text);
        return interpreter.Run(L"DEV_", &values, output, anchors, &settings, context,
                               AcGeMatrix3d::kIdentity);
    }

    // The entities of the block; none when it does not open.
    static std::vector<AcDbObjectId> EntitiesOf(AcDbObjectId blockId) {
        const AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        return block.openStatus() == Acad::eOk ? block->entityIds() : std::vector<AcDbObjectId>{};
    }

    // The entities of the output's block.
    std::vector<AcDbObjectId> blockEntities() const {
        const auto* reference = AcDbBlockReference::cast(output.get());
        return reference != nullptr ? EntitiesOf(reference->blockTableRecord())
                                    : std::vector<AcDbObjectId>{};
    }

    CDeviceOpt settings;
    ParamMap values;
    std::unique_ptr<AcDbEntity> output;
    AcArray<AcGePoint3d> anchors;
    CInstructionContext context;
};
