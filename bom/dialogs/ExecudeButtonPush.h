#pragma once
// The host's answer to the "choose" button of the device property dialog, in place of the
// catalogue choice.

#include "bom/shared/ParamMap.h"
#include "platform/db/ids/ObjectId.h"

class CCatalogue;

class ExecudeButtonPush {
public:
    // The device name comes in and may change; the parameters go out.
    virtual int OnPush(CString& deviceName, ParamMap& params) = 0;
    virtual AcDbObjectId GetObjectId() = 0;
    virtual CCatalogue* GetCatalogue() = 0;

protected:
    ~ExecudeButtonPush() = default;
};
