#pragma once
// The command stack: commands by group, each with a global name (the one typed after "_",
// the same in every language) and a local name, its flags and its function. Groups are
// searched from the one added (or popped to the top) last; names are compared without
// regard to case.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/system/Types.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

class AcEdCommand {
public:
    AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName,
                std::int32_t flags, AcRxFunctionPtr function, HINSTANCE resourceHandle);

    const ACHAR* groupName() const { return m_group.c_str(); }
    const ACHAR* globalName() const { return m_globalName.c_str(); }
    const ACHAR* localName() const { return m_localName.c_str(); }
    std::int32_t commandFlags() const { return m_flags; }
    AcRxFunctionPtr functionAddr() const { return m_function; }
    void functionAddr(AcRxFunctionPtr function) { m_function = function; }
    bool commandUndefined() const { return (m_flags & ACRX_CMD_UNDEFINED) != 0; }
    HINSTANCE resourceHandle() const { return m_resourceHandle; }
    // The file of the module that added the command; empty for the program's own.
    const std::wstring& application() const { return m_application; }

private:
    std::wstring m_group;
    std::wstring m_globalName;
    std::wstring m_localName;
    std::int32_t m_flags;
    AcRxFunctionPtr m_function;
    HINSTANCE m_resourceHandle;
    std::wstring m_application;
};

class AcEdCommandStack {
public:
    // eInvalidInput for a missing group, name or function; eDuplicateKey when the group
    // holds the global name already. A missing local name is the global one.
    Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                 const ACHAR* cmdLocalName, std::int32_t commandFlags,
                                 AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext = nullptr,
                                 int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                                 AcEdCommand** cmdPtrRet = nullptr);

    AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName) const;
    AcEdCommand* lookupLocalCmd(const ACHAR* cmdName) const;
    // By global or local name; `allGroups` is accepted for the interface's sake, every group
    // is searched; `skipUndefed` passes over commands flagged undefined.
    AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups = false,
                           bool skipUndefed = false) const;

    // eKeyNotFound when the group or the command is not there.
    Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
    Acad::ErrorStatus removeGroup(const ACHAR* groupName);
    Acad::ErrorStatus popGroupToTop(const ACHAR* groupName);
    // The groups from the top of the stack down.
    std::vector<std::wstring> groupNames() const;
    // The group's commands in the order they were added; none for a missing group.
    std::vector<const AcEdCommand*> commandsOf(const ACHAR* groupName) const;

private:
    struct Group {
        std::wstring name;
        std::vector<std::unique_ptr<AcEdCommand>> commands;
    };

    Group* findGroup(const ACHAR* name);

    // The top of the stack is the back.
    std::vector<Group> m_groups;
};

AcEdCommandStack* acedRegCmdsPtr();

// Lets callers write acedRegCmds->addCommand(...) as with the real interface.
struct AcEdCommandStackAccess {
    AcEdCommandStack* operator->() const { return acedRegCmdsPtr(); }
    operator AcEdCommandStack*() const { return acedRegCmdsPtr(); }
};
inline constexpr AcEdCommandStackAccess acedRegCmds{};
