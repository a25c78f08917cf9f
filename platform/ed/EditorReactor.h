#pragma once
// The editor's notifications about commands, double-clicks and the pickfirst selection, and the
// editor that sends them to the reactors added to it (which stay the caller's).

#include <vector>

#include "platform/db/objects/Object.h"
#include "platform/ge/Point3d.h"

class AcEditorReactor {
public:
    virtual ~AcEditorReactor() = default;
    virtual void commandWillStart(const ACHAR* cmdStr);
    virtual void commandEnded(const ACHAR* cmdStr);
    virtual void commandCancelled(const ACHAR* cmdStr);
    virtual void commandFailed(const ACHAR* cmdStr);
    virtual void unknownCommand(const ACHAR* cmdStr, AcDbVoidPtrArray* al);
    // A double-click at a world point; what was under it is the pickfirst selection.
    virtual void beginDoubleClick(const AcGePoint3d& clickPoint);
    // The pickfirst selection was set (acedSSSetFirst), cleared included.
    virtual void pickfirstModified();
};

class AcEditor {
public:
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);

    // Every reactor hears it, in the order they were added; one removed meanwhile does not.
    template <class... Params, class... Args>
    void notify(void (AcEditorReactor::*event)(Params...), Args... args) {
        const std::vector<AcEditorReactor*> listening = m_reactors;
        for (AcEditorReactor* reactor : listening)
            if (isListening(reactor)) (reactor->*event)(args...);
    }

private:
    bool isListening(const AcEditorReactor* reactor) const;

    std::vector<AcEditorReactor*> m_reactors;
};

AcEditor* acedEditorPtr();

struct AcEditorAccess {
    AcEditor* operator->() const { return acedEditorPtr(); }
    operator AcEditor*() const { return acedEditorPtr(); }
};
inline constexpr AcEditorAccess acedEditor{};
