#pragma once
// The notes of the strip kinds that carry one (characteristic points, thermal units, fixed
// supports, compensators): a masked note whose leader starts at the object's insertion point
// and whose shelf, a third of the strip's cell height away, runs along the strip. The kinds
// differ in their link key, their text options and whether an update turns the text too.

#include "core/labels/NoteManager.h"

namespace wl::profile {

struct StripNoteKind {
    const wchar_t* labelKey;
    // Of the strip's option group.
    const wchar_t* textOptions;
    bool turnsText;
};

class CStripNoteManager : public CNoteManager {
public:
    explicit CStripNoteManager(const StripNoteKind& kind) : m_kind(kind) {}

    CString GetLableKey() override { return m_kind.labelKey; }
    CString GetLableClass() override { return L"KESTMASKTNOTE"; }
    int GetLableType() override { return 1; }
    // Null without an object of the strip or its "NameKey".
    KestMaskTNote* CreateNote(CKestObject* object, CoreMap& map) override;
    bool UpdateNote(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                    KestMaskTNote* note) override;

private:
    const StripNoteKind& m_kind;
};

template <const StripNoteKind& Kind>
class CStripLabelManager : public CStripNoteManager {
public:
    CStripLabelManager() : CStripNoteManager(Kind) {}
};

inline constexpr StripNoteKind kCPNote{L"WL_PROF_PLAN_CP_NOTE", L"charPoint-note-opt", true};
inline constexpr StripNoteKind kTUnitNote{L"WL_PROF_PLAN_TUNIT_NOTE", L"termal-unit-note-opt",
                                          false};
inline constexpr StripNoteKind kFixSupNote{L"WL_PROF_PLAN_FIXSUP_NOTE", L"fixSup-note-opt", true};
inline constexpr StripNoteKind kCompNote{L"WL_PROF_PLAN_COMP_NOTE", L"compensator-note-opt", true};

using CProfPLineCPLabelManager = CStripLabelManager<kCPNote>;
using CProfPLineTUnitLabelManager = CStripLabelManager<kTUnitNote>;
using CProfPLineFixSupLabelManager = CStripLabelManager<kFixSupNote>;
using CProfPLineCompLabelManager = CStripLabelManager<kCompNote>;

}  // namespace wl::profile
