#include "platform/ed/CommandStack.h"

#include <algorithm>

#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/CString.h"
#include "platform/ed/CommandFlags.h"

namespace {

bool SameName(const std::wstring& a, const ACHAR* b) {
    if (b == nullptr) return false;
    const std::wstring other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(),
                      [](wchar_t x, wchar_t y) { return KestToUpper(x) == KestToUpper(y); });
}

bool Empty(const ACHAR* text) { return text == nullptr || *text == L'\0'; }

}  // namespace

AcEdCommand::AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName,
                         std::int32_t flags, AcRxFunctionPtr function, HINSTANCE resourceHandle)
    : m_group(std::move(group)),
      m_globalName(std::move(globalName)),
      m_localName(std::move(localName)),
      m_flags(flags),
      m_function(function),
      m_resourceHandle(resourceHandle),
      m_application(platform::RunningApplication()) {}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName,
                                               const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, std::int32_t commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext*, int,
                                               HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) {
    if (cmdPtrRet != nullptr) *cmdPtrRet = nullptr;
    if (Empty(cmdGroupName) || Empty(cmdGlobalName) || functionAddr == nullptr)
        return Acad::eInvalidInput;
    Group* group = findGroup(cmdGroupName);
    if (group == nullptr) {
        m_groups.push_back(Group{cmdGroupName, {}});
        group = &m_groups.back();
    }
    for (const auto& command : group->commands)
        if (SameName(command->globalName(), cmdGlobalName)) return Acad::eDuplicateKey;
    group->commands.push_back(std::make_unique<AcEdCommand>(
        group->name, cmdGlobalName, Empty(cmdLocalName) ? cmdGlobalName : cmdLocalName,
        commandFlags, functionAddr, hResourceHandle));
    if (cmdPtrRet != nullptr) *cmdPtrRet = group->commands.back().get();
    return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) const {
    return lookupCmd(cmdName, true);
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) const {
    return lookupCmd(cmdName, false);
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool,
                                         bool skipUndefed) const {
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        for (const auto& command : group->commands) {
            if (skipUndefed && command->commandUndefined()) continue;
            const ACHAR* name = globalFlag ? command->globalName() : command->localName();
            if (SameName(name, cmdName)) return command.get();
        }
    }
    return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName,
                                              const ACHAR* cmdGlobalName) {
    Group* group = findGroup(cmdGroupName);
    if (group == nullptr) return Acad::eKeyNotFound;
    const auto found = std::find_if(
        group->commands.begin(), group->commands.end(),
        [&](const auto& command) { return SameName(command->globalName(), cmdGlobalName); });
    if (found == group->commands.end()) return Acad::eKeyNotFound;
    group->commands.erase(found);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& group) {
        return SameName(group.name, groupName);
    });
    if (found == m_groups.end()) return Acad::eKeyNotFound;
    m_groups.erase(found);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::popGroupToTop(const ACHAR* groupName) {
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& group) {
        return SameName(group.name, groupName);
    });
    if (found == m_groups.end()) return Acad::eKeyNotFound;
    std::rotate(found, found + 1, m_groups.end());
    return Acad::eOk;
}

std::vector<std::wstring> AcEdCommandStack::groupNames() const {
    std::vector<std::wstring> names;
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group)
        names.push_back(group->name);
    return names;
}

std::vector<const AcEdCommand*> AcEdCommandStack::commandsOf(const ACHAR* groupName) const {
    std::vector<const AcEdCommand*> commands;
    for (const Group& group : m_groups)
        if (SameName(group.name, groupName))
            for (const auto& command : group.commands) commands.push_back(command.get());
    return commands;
}

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const ACHAR* name) {
    for (Group& group : m_groups)
        if (SameName(group.name, name)) return &group;
    return nullptr;
}

AcEdCommandStack* acedRegCmdsPtr() {
    static AcEdCommandStack stack;
    return &stack;
}
