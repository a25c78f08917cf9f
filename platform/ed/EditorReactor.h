#pragma once
// The editor's notifications about commands, double-clicks, the pickfirst selection and saves,
// and the editor that sends them to the reactors added to it (which stay the caller's). The
// editor lives in the system registry under "AcEditor".

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Point3d.h"

// What the external-reference command is about to do (platform/ed/documents/EditorReactor3.h).
enum class AcXrefSubCommand;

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
    // A drawing is about to be saved under the file; a reactor may call veto to stop it.
    virtual void beginSave(AcDbDatabase* database, const ACHAR* pIntendedName);
    virtual void saveComplete(AcDbDatabase* database, const ACHAR* pActualName);
    // The save begun failed or was vetoed.
    virtual void abortSave(AcDbDatabase* database);

protected:
    // Stops the save being begun; ignored at any other time.
    Acad::ErrorStatus veto();

private:
    friend class AcEditor;
    bool m_vetoed = false;
};

class AcEditor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditor);

    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    // False when a reactor vetoed the save.
    bool notifyBeginSave(AcDbDatabase* database, const ACHAR* intendedName);
    // The reactors of the second generation hear a subcommand of the external-reference
    // command start, in the order they were added; the first that answers other than eOk
    // stops the subcommand, and the rest hear nothing. No command of this session sends it.
    Acad::ErrorStatus notifyXrefSubCommandStart(AcXrefSubCommand subcommand,
                                                const AcDbObjectIdArray& blockIds,
                                                const ACHAR* const* blockNames,
                                                const ACHAR* const* paths);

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

// The editor registered under "AcEditor", put there when it is missing.
AcEditor* acedEditorPtr();

struct AcEditorAccess {
    AcEditor* operator->() const { return acedEditorPtr(); }
    operator AcEditor*() const { return acedEditorPtr(); }
};
inline constexpr AcEditorAccess acedEditor{};
