// A module for the tests that keeps a collection of the framework's test kind in step with
// the user's commands, as a plug-in's drawing state does: FRAMESTART loads it from the
// drawing, FRAMEADD makes one object, FRAMECHECK prints whether the collection holds
// exactly the live entities of the kind, each with its reactor, every change applied.

#include <algorithm>
#include <memory>
#include <set>

#include "core/drivers/CodeStamp.h"
#include "core/tests/FrameworkKinds.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/database/DrawingFiles.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_FRAME_CHECK";

// The state with its one collection; the state only points at the collection.
struct FrameSession {
    explicit FrameSession(AcDbDatabase* database) : draft(cmnAcadDB::getFilePath(database)) {
        draft.RegisterCollection(&collection);
    }
    coretest::FrameCollection collection{new coretest::FrameLineDriver};
    coretest::FrameDraft draft;
};

std::unique_ptr<FrameSession>& Session() {
    static std::unique_ptr<FrameSession> session;
    return session;
}

void FrameStart() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    Session() = std::make_unique<FrameSession>(database);
    if (!Session()->draft.Load()) acutPrintf(L"\nFRAMES not loaded");
}

void FrameAdd() {
    if (Session() == nullptr || !Session()->collection.CreateObject(new coretest::FramePoint))
        acutPrintf(L"\nFRAMES object not made");
}

// The entities of model space that carry the kind's stamp.
std::set<AcDbObjectId> LiveFrames(AcDbDatabase* database) {
    std::set<AcDbObjectId> live;
    const AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return live;
    for (const AcDbObjectId& id : space->entityIds()) {
        const AcDbObjectPointer<AcDbObject> entity(id, AcDb::kForRead);
        int code = 0;
        if (entity.openStatus() == Acad::eOk &&
            kest::core::ReadCodeStamp(entity.object(), L"KEST_APP", 7500, code) && code == 12)
            live.insert(id);
    }
    return live;
}

void FrameCheck() {
    if (Session() == nullptr) return;
    const std::set<AcDbObjectId> live =
        LiveFrames(acdbHostApplicationServices()->workingDatabase());
    std::set<AcDbObjectId> held;
    bool reacted = true;
    for (const auto& object : Session()->collection.objects) {
        held.insert(object->GetObjectId());
        const AcDbObjectPointer<AcDbObject> entity(object->GetObjectId(), AcDb::kForRead, true);
        reacted = reacted && entity.openStatus() == Acad::eOk && entity->reactors()->length() == 1;
    }
    const bool inStep = held == live && held.size() == Session()->collection.objects.size() &&
                        Session()->draft.failedApplies == 0;
    acutPrintf(L"\nFRAMES %d held, %d live, %s, %s", static_cast<int>(held.size()),
               static_cast<int>(live.size()), inStep ? L"in step" : L"out of step",
               reacted ? L"all reacting" : L"some not reacting");
}

struct Command {
    const wchar_t* name;
    AcRxFunctionPtr function;
};
constexpr Command kCommands[] = {
    {L"FRAMESTART", &FrameStart}, {L"FRAMEADD", &FrameAdd}, {L"FRAMECHECK", &FrameCheck}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                        command.function);
            break;
        case AcRx::kUnloadAppMsg:
            Session().reset();
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
