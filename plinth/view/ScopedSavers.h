#pragma once
// Scoped helpers: every locked layer of the working drawing unlocked for the time of a
// scope, and the pickfirst selection put back at its end.

#include <map>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace cmnAcadDB {

class CLayerUnlocker {
public:
    // Records every layer with its lock state, then unlocks the locked ones.
    CLayerUnlocker();
    // Locks again, in the drawing it recorded, each layer that was locked when recorded.
    ~CLayerUnlocker();
    // A copy would lock the layers again at its own end, in the middle of the scope.
    CLayerUnlocker(const CLayerUnlocker&) = delete;
    CLayerUnlocker& operator=(const CLayerUnlocker&) = delete;

private:
    struct CaseSensitive {
        bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
    };

    Acad::ErrorStatus layerStatus();
    Acad::ErrorStatus setLockedStatus(const CString& name, bool locked);
    Acad::ErrorStatus UnlockedLayer(const CString& name) { return setLockedStatus(name, false); }
    Acad::ErrorStatus LockedLayer(const CString& name) { return setLockedStatus(name, true); }

    std::map<CString, bool, CaseSensitive> m_layers;
    AcDbDatabase* m_database;
};

class CSelectionSetSaver {
public:
    CSelectionSetSaver();
    // An empty saved list leaves the selection of that moment as it is.
    ~CSelectionSetSaver();
    // A copy would put the selection back at its own end, in the middle of the scope.
    CSelectionSetSaver(const CSelectionSetSaver&) = delete;
    CSelectionSetSaver& operator=(const CSelectionSetSaver&) = delete;

private:
    AcDbObjectIdArray m_entities{0, 8};
};

}  // namespace cmnAcadDB
