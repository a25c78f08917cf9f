/*
 * Draws a borehole in two passes that share the place kept in the borehole. Draw finds the ground
 * point, works out the stations and marks, and adds the note as the object's entity;
 * SerializeGraphicStore then builds the column from those numbers, so it needs Draw to have run
 * first. Loading goes the other way, taking the marking and the frame from the note. Both drawing
 * passes look the frame up again and give up when it no longer stands.
 */
#include "warmline/profile-boreholes/ProfBoreholeDrawer.h"

#include <memory>
#include <optional>

#include "notes/KestNotes/KestMaskTNote.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/db/entities/Polyline.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-boreholes/HatchedLoop.h"
#include "warmline/profile-boreholes/ProfBorehole.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {
namespace {

constexpr const wchar_t* kOptions = L"prof-borehole-opt";

double Option(const wchar_t* key) { return OptionValue<double>(kOptions, key); }

// The frame's geometry while the frame still stands; null otherwise.
const CProfInfo* LiveProfile(const CProfBorehole& borehole) {
    CProfObject* frame = borehole.GetProfile();
    if (frame == nullptr || !frame->IsValid() || frame->GetProfView() == nullptr) return nullptr;
    // The result points into the frame's view, so callers use it within one pass and do not keep
    // it.
    return &frame->GetProfView()->GetProfInfo();
}

// On the existing ground line, else on the design one.
std::optional<AcGePoint2d> GroundPoint(const CProfInfo& profile, double station) {
    AcGePoint2d point;
    // The design line is asked only when the existing one has no point at this station.
    if (profile.GetBlackProfPoint(station, point) || profile.GetRedProfPoint(station, point))
        return point;
    return std::nullopt;
}

// The entities one store draws, erased again unless the store is kept.
class DrawnEntities {
public:
    DrawnEntities() = default;
    DrawnEntities(const DrawnEntities&) = delete;
    DrawnEntities& operator=(const DrawnEntities&) = delete;
    // Each early return after a partial drawing relies on this to take the entities back.
    ~DrawnEntities() {
        if (!m_kept) cmnAcadDB::EraseEntitys(m_ids);
    }

    // Adds the entity to model space; false, with the entity deleted, when it is refused.
    bool Add(std::unique_ptr<AcDbEntity> entity) {
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
        // The database owns the entity from here on, so the pointer must let go without deleting
        // it.
        entity.release();
        m_ids.append(id);
        return true;
    }
    void Keep() { m_kept = true; }

private:
    AcDbObjectIdArray m_ids;
    bool m_kept = false;
};

std::unique_ptr<AcDbPolyline> Line(const AcGePoint2d& from, const AcGePoint2d& to) {
    auto line = std::make_unique<AcDbPolyline>();
    line->addVertexAt(0, from);
    line->addVertexAt(1, to);
    return line;
}

}  // namespace

CProfBorehole* CProfBoreholeDrawer::Borehole() const {
    return dynamic_cast<CProfBorehole*>(GetObject());
}

bool CProfBoreholeDrawer::Draw() {
    CProfBorehole* borehole = Borehole();
    if (borehole == nullptr || borehole->GetGrounds().empty() || borehole->GetMark().IsEmpty())
        return false;
    const CProfInfo* profile = LiveProfile(*borehole);
    if (profile == nullptr) return false;
    // The insertion point supplies only the station; its height is replaced by that of the ground
    // line.
    const auto ground =
        GroundPoint(*profile, profile->GetProfOrdinate(borehole->GetInsertPosition()));
    if (!ground) return false;
    const AcGePoint2d P = *ground;
    const AcGeVector2d B = profile->GetBaseLineVec(), O = profile->GetOrdinateVec();
    const double half = Option(L"borehole-width") * 0.5;
    const double top = profile->GetProfMark(P);
    // The layers are ordered by depth, so the last is the deepest; the check for an empty set
    // above makes this access valid.
    const double deepest = borehole->GetGrounds().rbegin()->depth;
    // The width is in drawing units, the stations in metres. In the tests a width of 10 at station
    // 100 gives sides at 97.5 and 102.5, and the bottom is 105.3333 - 3.0 - 0.5 = 101.8333.
    borehole->SetPlace(profile->GetProfOrdinate(P - B * half),
                       profile->GetProfOrdinate(P + B * half), top,
                       top - deepest - profile->GetVertDistanceMeter(Option(L"rect-line-offset")));

    const CMTextOptItem& noteOptions = OptionValue<CMTextOptItem>(kOptions, L"note-opt");
    const AcGePoint2d shelf = P + O * Option(L"mark-up-offset");
    auto note =
        std::make_unique<KestMaskTNote>(borehole->GetMark(), P - O * Option(L"mark-down-offset"),
                                        false, false, AcDbObjectId::kNull, 2.5, 1);
    noteOptions.ApplyOptions(note.get());
    note->setTextHeight(noteOptions.height);
    note->setBackgroundFill(false);
    note->SetSimpleNote(true);
    note->SetMidPoint(shelf);
    // One base line vector on from the middle point, so the shelf runs along the frame's base
    // line.
    note->SetLastPoint(shelf + B);
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(note.get(), id) != Acad::eOk) return false;
    note.release();
    // Set only once the note is in the drawing, so a refused note leaves the borehole without a
    // new entity.
    borehole->setObjectId(id);
    return true;
}

bool CProfBoreholeDrawer::SerializeGraphicStore(AcDbEntity*, CoreMap&) {
    CProfBorehole* borehole = Borehole();
    CGroundHatchHolder* settings = CGroundHatchHolder::Instance();
    if (borehole == nullptr || !settings->IsLoaded()) return false;
    const CProfInfo* profile = LiveProfile(*borehole);
    if (profile == nullptr) return false;
    const double left = borehole->GetLeftStation(), right = borehole->GetRightStation();
    // The ground may slope, so each side gets its own top, such as 105.3000 and 105.3667 in the
    // tests, while the top mark is that of the middle.
    auto topLeft = GroundPoint(*profile, left), topRight = GroundPoint(*profile, right);
    if (!topLeft || !topRight) return false;

    DrawnEntities drawn;
    const CPolyOptItem& sideOptions = OptionValue<CPolyOptItem>(kOptions, L"rect-line-opt");
    for (const auto& [top, station] : {std::pair{*topLeft, left}, {*topRight, right}}) {
        auto side = Line(top, profile->GetProfilePoint(station, borehole->GetBottomMark()));
        sideOptions.ApplyOptions(side.get());
        drawn.Add(std::move(side));
    }
    for (const BoreGroundInfo& ground : borehole->GetGrounds()) {
        CHatchOptItem hatchOptions;
        // A ground the settings lack leaves the default options in place, and its box is still
        // drawn.
        settings->Find(ground.name, hatchOptions);
        // Depths count from the top mark, not from the layer above, so the layer bottoms are
        // level: 105.3333 - 1.5 = 103.8333.
        const double mark = borehole->GetTopMark() - ground.depth;
        const AcGePoint2d bottomLeft = profile->GetProfilePoint(left, mark);
        const AcGePoint2d bottomRight = profile->GetProfilePoint(right, mark);
        AcGePoint2dArray loop;
        for (const AcGePoint2d& corner : {*topLeft, *topRight, bottomRight, bottomLeft, *topLeft})
            loop.append(corner);
        auto box = HatchedLoop(loop, hatchOptions);
        // The null check must come first, as Add uses the entity at once. A failure here drops the
        // whole column.
        if (box == nullptr || !drawn.Add(std::move(box)) ||
            !drawn.Add(Line(bottomRight, bottomLeft)))
            return false;
        // The next box hangs from this bottom edge; only the first one follows the ground.
        topLeft = bottomLeft;
        topRight = bottomRight;
    }
    // Reached only when each layer is in, so no return above may come after it.
    drawn.Keep();
    return true;
}

bool CProfBoreholeDrawer::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfBorehole* borehole = Borehole();
    if (borehole == nullptr) return true;
    const auto* note = KestMaskTNote::cast(entity);
    // The note's text is the only source of the marking. An entity of another kind leaves the
    // marking alone but clears the frame below.
    if (note != nullptr) borehole->SetMark(note->contentsConst());
    const CWLDraft* draft = plan::CurrentDraft();
    borehole->SetProfile(note != nullptr && draft != nullptr
                             ? draft->GetProfObjectCollection().FindByPoint(note->GetFirstPoint())
                             : nullptr);
    return true;
}

}  // namespace wl::profile
