#pragma once
// Undo recording of the working database off for the time of a scope; the recording state
// found at the start comes back at the end, so nested disablers keep it off until the
// outermost one ends.

class AcDbDatabase;

namespace cmnAcadDB {

class CUndoDisabler {
public:
    CUndoDisabler();
    ~CUndoDisabler();
    CUndoDisabler(const CUndoDisabler&) = delete;
    CUndoDisabler& operator=(const CUndoDisabler&) = delete;

private:
    AcDbDatabase* m_database;
    bool m_wasRecording = false;
};

}  // namespace cmnAcadDB
