/*
 * Puts a strip test's surroundings in place before its body runs. The option members take their
 * values first, several of them the path of a template inside the base's folder; the constructor
 * body then writes that template, loads the notes and opens the drawing. Tests derive from the
 * fixture, build their collections on its cache and look at the result through its read helper.
 * The drawing is closed while the options and the cache still exist.
 */
#pragma once
// A drawing at 1:500 whose plan options name one template drawing holding every block the
// strip draws, with the notes' text settings on a style of their own; the strip's
// collections work on a cache of the fixture's.

#include <string>

#include "options/records/MTextOptItem.h"
#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/tests/ScopedOption.h"

namespace striptest {

// Both chambers are written to the template, but only the round one is also set as an option here;
// the rectangular one reaches an object when a test passes its name.
inline constexpr const wchar_t* kRoundChamber = L"ВЛ_КАМЕРА_КРУГЛАЯ";
inline constexpr const wchar_t* kRectChamber = L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ";

class PlanStripDrawing : public pointtest::PointDrawing {
protected:
    using TextOption = wltest::ScopedOption<CString>;

    // Members are initialised in the order of their declaration, after the base, so the folder
    // already exists when the first path is built. The options hold just the path's text at this
    // point; the file itself follows in the body.
    PlanStripDrawing()
        : templatePath(folder.Wide("План.dwg")),
          cpTemplate(L"char-point-opt", L"CharPointTemplatePath", Template()),
          unitTemplate(L"thermal-unit-opt", L"ThermalUnitTemplatePath", Template()),
          supportTemplate(L"slsupport-opt", L"SLSupportTemplatePath", Template()),
          fixedTemplate(L"fixed-support-opt", L"FixedSupportTemplatePath", Template()),
          dropTemplate(L"overfall-opt", L"OverfallTemplatePath", Template()),
          customerTemplate(L"consumer-pnt-opt", L"ConsumerPointTemplatePath", Template()),
          sourceTemplate(L"source-pnt-opt", L"SourcePointTemplatePath", Template()),
          pumpTemplate(L"pumpplant-opt", L"PumpPlantTemplatePath", Template()),
          intersectTemplate(L"intersect-opt", L"IntersectonTemplatePath", Template()),
          fixedBlock(L"fixed-support-opt", L"FixedSupportBlockName", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА"),
          dropBlock(L"overfall-opt", L"OverfallBlockName", L"ВЛ_ПЕРЕПАД"),
          customerBlock(L"consumer-pnt-opt", L"ConsumerPointBlockName",
                        L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ"),
          roundBlock(L"thermal-unit-opt", L"ThermalUnitBlockNameCircle", kRoundChamber),
          angleArm(L"prof-plan-line", L"plan-line-angLine-offset", 2.0),
          cpNote(L"prof-plan-line", L"charPoint-note-opt", NoteText()),
          unitNote(L"prof-plan-line", L"termal-unit-note-opt", NoteText()) {
        // A block named by an option or by a test has to be in this list, or there is no
        // definition to insert. The file is written before the drawing opens, so it is there for
        // the first object drawn.
        pointtest::WriteTemplate(
            templatePath,
            {L"ВЛ_ХТ", kRoundChamber, kRectChamber, L"ВЛ_ОПОРА", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА",
             L"ВЛ_ПЕРЕПАД", L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ", L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА",
             L"ВЛ_НАСОСНАЯ_СТАНЦИЯ", L"ВЛ_ПЕРЕСЕЧЕНИЕ", L"ВЛ_ОПОРА_НА_СТЕНЕ", L"ВЛ_ПАВИЛЬОН"});
        LoadNotes();
        OpenAt500();
    }
    // The body of a destructor runs before the members go, so the drawing closes with the options
    // still set and the cache still alive.
    ~PlanStripDrawing() override { Close(); }

    // Uses the base's folder and none of this class's members, which is why the initialiser list
    // may call it while those members are still being built.
    CString Template() const { return CString(folder.Wide("План.dwg").c_str()); }

    // Static, so it needs no finished object when the initialiser list calls it for the two note
    // options.
    static CMTextOptItem NoteText() {
        return pointtest::FromText<CMTextOptItem>(
            L"<ent-layer>ВЛ_Р_ПЛАН_ВЫНОСКА</ent-layer><style-name>ВЛ_Р_ПЛАН_НАДПИСЬ</"
            L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height>");
    }

    // The entity stays open for read as long as the returned pointer lives. Check openStatus()
    // before using it, and close it before a collection stores the same entity, since an object
    // open for read cannot be opened for write.
    template <class Entity>
    static AcDbObjectPointer<Entity> Read(const AcDbObjectId& id) {
        return AcDbObjectPointer<Entity>(id, AcDb::kForRead);
    }

    std::wstring templatePath;
    TextOption cpTemplate;
    TextOption unitTemplate;
    TextOption supportTemplate;
    TextOption fixedTemplate;
    TextOption dropTemplate;
    TextOption customerTemplate;
    TextOption sourceTemplate;
    TextOption pumpTemplate;
    TextOption intersectTemplate;
    TextOption fixedBlock;
    TextOption dropBlock;
    TextOption customerBlock;
    TextOption roundBlock;
    wltest::ScopedOption<double> angleArm;
    wltest::ScopedOption<CMTextOptItem> cpNote;
    wltest::ScopedOption<CMTextOptItem> unitNote;
    // Declared last and so destroyed first, ahead of the options.
    wl::CObjectCache cache;
};

}  // namespace striptest
