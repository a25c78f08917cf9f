#pragma once
// The masked note that shows a point's marking (the map's "name"), anchored at the point's
// insertion position, its text height following the drawing scale. The kinds' notes differ
// in their link key and in the options they take their text settings and leader length from.

#include "core/labels/NoteManager.h"

namespace wl::plan {

struct MarkingNoteKind {
    const wchar_t* labelKey;
    const wchar_t* optionGroup;
    const wchar_t* textOptions;
    const wchar_t* leaderLength;
    // The scale number the text is sized for; 0 follows the drawing's scale.
    int scale = 0;
};

class CMarkingNoteManager : public CNoteManager {
public:
    explicit CMarkingNoteManager(const MarkingNoteKind& kind) : m_kind(kind) {}

    CString GetLableKey() override { return m_kind.labelKey; }
    CString GetLableClass() override { return L"KESTMASKTNOTE"; }
    int GetLableType() override { return 1; }
    // Null without a "name", or without a drawing session when the scale follows the drawing.
    KestMaskTNote* CreateNote(CKestObject* object, CoreMap& map) override;
    bool UpdateNote(CKestObject* object, CoreMap& map, LabelInfo& newInfo, LabelInfo& oldInfo,
                    KestMaskTNote* note) override;

private:
    const MarkingNoteKind& m_kind;
};

}  // namespace wl::plan
