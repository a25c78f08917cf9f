#pragma once
// The module's application object. Loading it loads the annotation module KestNotes from
// the module's own folder (unless it is loaded already), registers the note commands under
// the group "KEST" and the context menu of the masked note; unloading takes both away
// again and leaves KestNotes loaded.

#include "platform/rx/ArxApp.h"

class CKestNoteMenu : public AcRxArxApp {
public:
    CKestNoteMenu();

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override;
    void RegisterServerComponents() override {}

private:
    void AddCommands();
    void RemoveCommands();
};

// The module's entry point, exported by name.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
