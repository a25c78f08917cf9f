#pragma once
// What a drawing session needs of the application it runs in: the project error list, the
// base network model of the current project and the session of the drawing being worked on.
// The plug-in's application object answers; without a host errors go nowhere and there is
// neither a base model nor a current session.

#include "platform/base/strings/CString.h"

namespace wl {

namespace BaseModel {
class CBaseModel;
}

class CWLDraft;

class ISessionHost {
public:
    // Kind 0 is an error, 2 a note, any other a warning.
    virtual void AddError(const CString& title, const CString& text, int kind) = 0;
    virtual BaseModel::CBaseModel* GetBaseModel() = 0;
    virtual CWLDraft* GetCurrentDraft() = 0;

protected:
    ~ISessionHost() = default;
};

// Not owned; null takes the host away.
void SetSessionHost(ISessionHost* host);
ISessionHost* GetSessionHost();

}  // namespace wl
