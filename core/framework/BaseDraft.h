#pragma once
// The per-drawing state of the kest::core framework: which drawing it belongs to, the
// identity the drivers stamp on entities, the collections of the drawing's kinds loaded from
// one scan of model space, and a database reactor that hands the collections the entities
// that carry their code but are known to none of them yet (copies, pasted entities, what
// undo or redo brought back). A concrete state registers its collections and calls Apply
// at the end of each command.

#include <memory>

#include "core/framework/BaseCacheLoader.h"
#include "core/framework/BaseCollection.h"
#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace kest::core {

class CBaseDraftImpl;

class CBaseDraft {
public:
    // The drawing is the working one when its path is exactly the given one.
    CBaseDraft(int version, const CString& path);
    // Only the version and the path: no drawing, no collections, an empty cache.
    CBaseDraft(const CBaseDraft& other);
    // Leaves the state as it is.
    CBaseDraft& operator=(const CBaseDraft& other);
    // Takes its database reactor off the drawing when Unload was not called.
    virtual ~CBaseDraft();

    // What the drawing's database tells; the base does nothing.
    virtual void ObjectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void ObjectUnAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void ObjectReAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void ObjectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void ObjectModified(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void ObjectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj, int erased);
    virtual void HeaderSysVarWillChange(const AcDbDatabase* dwg, const wchar_t* name);
    virtual void HeaderSysVarChanged(const AcDbDatabase* dwg, const wchar_t* name, int success);
    virtual void ProxyResurrectionCompleted(const AcDbDatabase* dwg, const wchar_t* appName,
                                            AcDbObjectIdArray& objects);
    virtual void Goodbye(const AcDbDatabase* dwg);

    // The application and item of the code stamp: "KEST_APP", 7500.
    virtual const CString& GetAppXDataKey() const;
    virtual int GetAppXDataTag() const;
    // The command under which a concrete state applies: "KEST_APPLY_REACTOR".
    virtual const CString& GetCommandApplyReactorName() const;

    const CString& GetPath() const;
    // Cut at the last separator, `\` or `/`; false, the argument unchanged, without one.
    bool GetFolderPath(CString& folder) const;
    bool GetFileName(CString& name) const;
    const AcDbDatabase* GetDatabase() const;
    // Set before Load and kept until Unload: a reading state attaches no reactor.
    void SetReadOnlyMode(bool readOnly);
    bool IsReadOnlyMode() const;
    // The path of the working drawing, after it was saved, perhaps under a new name.
    void DraftWasSave();
    int GetVersion() const;

protected:
    virtual bool PreLoad();
    virtual bool PostLoad();

    // Loads every collection from the working drawing; false when a collection failed to
    // load (the others are loaded all the same).
    bool Load();
    bool Unload();
    const CBaseCacheLoader& GetCache() const;
    // Not owned; it takes the state's stamp identity.
    void RegisterCollection(CBaseCollection* collection);
    // Every collection applies; false when one of them could not.
    bool Apply(const CString& command);
    // What the collections recorded: 0 when there is nothing to apply.
    int HasReacted() const;

private:
    friend class CBaseDraftImpl;

    // An entity of a registered kind that no collection holds is recorded as appended.
    void CheckNewObject(const AcDbObject* object);

    std::unique_ptr<CBaseDraftImpl> m_impl;
};

}  // namespace kest::core
