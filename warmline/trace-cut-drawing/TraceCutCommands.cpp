/*
 * Carries a section from the editor's result into the drawing, and finds a drawn section by its
 * number or by a pick. Both commands take the current draft, run the editor and copy the project
 * it gives back. That copy goes to the draft's collection, either with a newly asked insertion
 * point to be created, or as it is to replace the picked section's project. The collection keeps a
 * current section that a successful Find sets, so a pick and the read of its result belong
 * together. The project library is saved after the drawing step.
 */
#include "warmline/trace-cut-drawing/TraceCutCommands.h"

#include "platform/ed/CommandLine.h"
#include "platform/ui/acad/AcadFrame.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/TraceCutEditing.h"
#include "warmline/trace-cuts/CreateOrChangeBox.h"

namespace wl {

namespace {

// The collection of the session of the current drawing that has sections; null, with the
// messages, when there is none.
CTraceCutCollection* SectionsOfCurrentDrawing() {
    CWLDraft* draft = plan::FindCurrentDraft();
    if (draft == nullptr) {
        acutPrintf(L"\nВнутренняя ошибка программы. Обратитесь в службу технической поддержки.");
        plan::WriteLogLine(L"plan::GetTraceCut ---> pDraft == NULL");
        return nullptr;
    }
    CTraceCutCollection& sections = draft->GetTraceCutCollection();
    if (sections.GetCount() == 0) {
        acutPrintf(L"\nНа чертеже нет разрезов трассы.");
        return nullptr;
    }
    return &sections;
}

}  // namespace

bool AskTraceCutPosition(CTraceCutProject* project) {
    if (project == nullptr) return false;
    AcGePoint3d point;
    // Any result but RTNORM counts as giving up, and the project then keeps its old position.
    if (cmnAcadDB::InputPoint(point, L"\nУкажите точку вставки разреза:", nullptr) != RTNORM) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    project->SetPosition(point);
    return true;
}

bool PlaceTraceCut(CTraceCutProject* project, CTraceCutCollection& collection) {
    if (!AskTraceCutPosition(project)) return false;
    // The frame is drawn on the current layer and written to after: a current layer the
    // designer locked would refuse the writes, and no section would be made.
    const cmnAcadDB::CLayerUnlocker unlocked;
    // The unlocker lives until the function returns, so it covers the whole creation but not the
    // wait for the point.
    if (collection.Create(*project)) return true;
    acutPrintf(L"\nРазрез трассы не создан!");
    return false;
}

void TraceCutCommand() {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    const std::optional<TraceCutEditorEnd> end =
        RunTraceCutEditor(TraceCutCommandScales(), nullptr);
    // An empty result means the editor could not be opened; after a Cancel, RunTraceCutEditor has
    // already tried to save the library.
    if (!end || !end->ok) return;
    if (!end->project) {
        acutPrintf(L"\nНе найден проект!");
        return;
    }
    CTraceCutProject placed = *end->project;
    if (PlaceTraceCut(&placed, draft->GetTraceCutCollection())) SaveTraceCutLibrary();
}

void LoadTraceCutCommand() {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    CTraceCutCollection& sections = draft->GetTraceCutCollection();
    CTraceCutObj* object = PickDrawnSection(sections);
    if (object == nullptr) return;
    // Held, as the editor's drawing view lets the user erase the section meanwhile.
    const CTraceCutCollection::Pointer held = sections.Holding(*object);
    const std::optional<TraceCutEditorEnd> end =
        RunTraceCutEditor(TraceCutCommandScales(), object->GetProject());
    if (!end || !end->ok) return;
    // IDOK makes a new section; any other answer changes the picked one.
    const int answer = CreateOrChangeMessageBox(acedGetAcadFrame()->GetSafeHwnd(),
                                                L"Создать новый разрез, или изменить текущий?",
                                                L"Загрузить разрез", MB_ICONQUESTION | MB_OKCANCEL);
    if (!end->project) {
        acutPrintf(L"\nНе найден проект!");
        return;
    }
    CTraceCutProject result = *end->project;
    if (answer == IDOK) {
        if (!PlaceTraceCut(&result, sections)) return;
    } else {
        // No point is asked for on this path, so the result keeps the position it left the editor
        // with.
        sections.ChangeProject(*held, result);
    }
    SaveTraceCutLibrary();
}

CTraceCutProject* GetTraceCut(const CString& number) {
    CTraceCutCollection* sections = SectionsOfCurrentDrawing();
    return sections != nullptr ? sections->FindByNumber(number) : nullptr;
}

CTraceCutObj* SelectTraceCut(const CString& prompt) {
    CTraceCutCollection* sections = SectionsOfCurrentDrawing();
    if (sections == nullptr) return nullptr;
    // A failed pick and a pick of something else both ask again, with different messages; a user
    // break is the way out without a section.
    for (;;) {
        AcDbObjectId picked;
        const Acad::ErrorStatus status = cmnAcadDB::selectEntity(prompt.GetString(), picked);
        if (status == Acad::eUserBreak) {
            cmnAcadDB::PrintUserAbort();
            return nullptr;
        }
        if (status != Acad::eOk) {
            acutPrintf(L"\nОшибка! Повторите выбор объекта.");
            continue;
        }
        // Find makes the matching section current, so GetCurrent has to follow it directly.
        if (sections->Find(picked)) return sections->GetCurrent();
        acutPrintf(L"\nУказанный объект не является разрезом трассы!");
    }
}

}  // namespace wl
