/*
 * Builds a selection set from a mode string, its two arguments and a filter. Candidates turns the
 * mode into entity ids, either by looking them up or by running the interactive prompt, and
 * acedSSGet then filters those ids and writes the set. The interactive path first tries the
 * pickfirst selection and only then asks the user. The keyword and other-input callbacks live in
 * one shared record, which the last four functions set and read and the interactive path consults.
 */
#include "platform/ed/selection/SelectionGet.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Layout.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/ObjectSelection.h"
#include "platform/ed/selection/SelectionFilter.h"
#include "platform/ed/selection/SelectionGeometry.h"
#include "platform/ed/selection/SelectionSets.h"

namespace {

using Ids = std::vector<AcDbObjectId>;

struct Callbacks {
    SelectionCallback keyword = nullptr;
    SelectionCallback other = nullptr;
};

// One record serves the whole process, so a callback stays registered across selections until it
// is replaced or set to null.
Callbacks& TheCallbacks() {
    static Callbacks callbacks;
    return callbacks;
}

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The block records of the drawing's layouts, model space first, then the others in block
// table order. They are found through the layouts: the block table holds every anonymous block
// the drawing made too (a dimension's, a dynamic block's copy), which only the save purges.
std::vector<const AcDbBlockTableRecord*> LayoutBlocks(const AcDbDatabase& database) {
    Ids blocks;
    AcDbObjectPointer<AcDbDictionary> layouts(database.layoutDictionaryId(), AcDb::kForRead);
    if (layouts.openStatus() != Acad::eOk) return {};
    const std::unique_ptr<AcDbDictionaryIterator> entry(layouts->newIterator());
    for (; !entry->done(); entry->next()) {
        AcDbObjectPointer<AcDbLayout> layout(entry->objectId(), AcDb::kForRead);
        if (layout.openStatus() == Acad::eOk) blocks.push_back(layout->getBlockTableRecordId());
    }
    std::vector<const AcDbBlockTableRecord*> found;
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return found;
    for (const AcDbObjectId& id : table->recordIds()) {
        // The object behind an id is reached directly through its stub, so erased ids and ids with
        // no object loaded must be dropped first.
        if (std::find(blocks.begin(), blocks.end(), id) == blocks.end() || !id.isValid() ||
            id.isErased() || !id.stub()->hasObject())
            continue;
        const auto* record = AcDbBlockTableRecord::cast(id.stub()->object());
        if (record == nullptr || !record->isLayout()) continue;
        const ACHAR* name = nullptr;
        const bool model = record->getName(name) == Acad::eOk && name != nullptr &&
                           std::wstring_view(name) == L"*Model_Space";
        // Model space goes to the front and the rest keep their order: paper, model, paper 2
        // becomes model, paper, paper 2.
        found.insert(model ? found.begin() : found.end(), record);
    }
    return found;
}

// The entities of model space, then of each layout, of the working drawing.
Ids LayoutEntities() {
    Ids ids;
    const AcDbDatabase* database = WorkingDatabase();
    if (database == nullptr) return ids;
    for (const AcDbBlockTableRecord* record : LayoutBlocks(*database))
        for (const AcDbObjectId& id : record->standingEntityIds())
            if (id.stub()->hasObject()) ids.push_back(id);
    return ids;
}

// The points of a chain of point buffers, in the world; none for another buffer.
std::optional<std::vector<AcGePoint3d>> ChainPoints(const void* chain) {
    std::vector<AcGePoint3d> points;
    for (auto* item = static_cast<const resbuf*>(chain); item != nullptr; item = item->rbnext) {
        // One foreign buffer refuses the whole chain. A null chain is no error: it gives an empty
        // list of points.
        if (item->restype != RT3DPOINT && item->restype != RTPOINT) return std::nullopt;
        double point[3] = {item->resval.rpoint[0], item->resval.rpoint[1],
                           item->restype == RT3DPOINT ? item->resval.rpoint[2] : 0.0};
        points.push_back(platform::ed::UcsToWorld(point));
    }
    return points;
}

// Keeps the order of the ids and drops objects that are not entities. The ids must already have a
// stub, as it is used here without a test.
template <class Test>
Ids Matching(const Ids& ids, Test test) {
    Ids found;
    for (const AcDbObjectId& id : ids) {
        const auto* entity = AcDbEntity::cast(id.stub()->object());
        if (entity != nullptr && test(*entity)) found.push_back(id);
    }
    return found;
}

// The switches of an interactive mode.
struct Switches {
    bool prompts = false;
    bool single = false;
    bool keywords = false;
    bool other = false;
    bool noLockedLayers = false;
};

// Each switch is a sign and a letter; the ones without a meaning here are taken as given.
std::optional<Switches> ParseSwitches(const std::wstring& text) {
    static const std::wstring_view kKnown[] = {L":$", L":S", L":K", L":?", L":L", L":D", L":E",
                                               L":C", L":P", L":N", L":U", L":V", L"+.", L"+L",
                                               L"-A", L"-C", L"-I", L"-L", L"-M", L"-V"};
    Switches switches;
    // Expects capitals, read two characters at a time: ":S:L" sets single and noLockedLayers,
    // while ":S:" fails on its lone last colon. An empty text gives no switches at all.
    for (size_t at = 0; at < text.size(); at += 2) {
        const std::wstring_view token = std::wstring_view(text).substr(at, 2);
        if (std::find(std::begin(kKnown), std::end(kKnown), token) == std::end(kKnown))
            return std::nullopt;
        switches.prompts |= token == L":$";
        switches.single |= token == L":S";
        switches.keywords |= token == L":K";
        switches.other |= token == L":?";
        switches.noLockedLayers |= token == L":L";
    }
    return switches;
}

// A layer that cannot be opened counts as unlocked, so its entities stay selectable.
bool OnLockedLayer(const AcDbEntity& entity) {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
    return layer.openStatus() == Acad::eOk && layer->isLocked();
}

using platform::ed::CompiledFilter;

// The tests run in this order because each relies on the one before: the stub is read only for a
// valid id, and the filter needs an entity. The layer is opened only when locked layers are to be
// left out.
bool Taken(const AcDbObjectId& id, const CompiledFilter& filter, bool noLockedLayers) {
    if (!id.isValid() || id.isErased() || !id.stub()->hasObject()) return false;
    const auto* entity = AcDbEntity::cast(id.stub()->object());
    if (entity == nullptr || (noLockedLayers && OnLockedLayer(*entity))) return false;
    return filter.passes(*entity);
}

// A filter that is not well formed takes nothing.
bool Passes(const AcDbObjectId& id, const std::optional<CompiledFilter>& filter,
            const Switches& switches) {
    return filter && Taken(id, *filter, switches.noLockedLayers);
}

// Gives the callback's answer to the choice: the entities of a set it names, its texts
// shown. The buffers and the set are released.
void TakeCallbackAnswer(resbuf* answer, Ids& found) {
    const ResBufChain chain(answer);
    for (const resbuf* item = chain.get(); item != nullptr; item = item->rbnext) {
        if (item->restype == RTSTR && item->resval.rstring != nullptr) {
            // The text is passed as an argument and not as the format, so a percent sign in it
            // prints as it stands.
            acutPrintf(L"%s", item->resval.rstring);
        } else if (item->restype == RTPICKS) {
            // The length starts at zero, so a set that cannot be measured adds nothing.
            Adesk::Int32 length = 0;
            acedSSLength(item->resval.rlname, &length);
            for (Adesk::Int32 i = 0; i < length; ++i) {
                ads_name entity = {0, 0};
                AcDbObjectId id;
                if (acedSSName(item->resval.rlname, i, entity) == RTNORM &&
                    acdbGetObjectId(id, entity) == Acad::eOk)
                    found.push_back(id);
            }
            // The set is freed only after its members have been copied out as ids, which do not
            // depend on it.
            acedSSFree(item->resval.rlname);
        }
    }
}

// The pickfirst entities the running command was offered, when they make a selection of
// this kind (one entity for ":S"); taking them clears the pickfirst selection.
bool TakeImplied(const Switches& switches, const std::optional<CompiledFilter>& filter,
                 Ids& chosen) {
    if (!platform::ed::pickFirstOffered()) return false;
    Ids passing;
    for (const AcDbObjectId& id : platform::ed::pickFirstSelection().entities)
        if (Passes(id, filter, switches)) passing.push_back(id);
    // A refusal leaves the offer untouched and the user is prompted instead. The count is taken
    // after the filter: with ":S", three preselected entities of which one passes are accepted,
    // but two passing ones are not.
    if (passing.empty() || (switches.single && passing.size() > 1)) return false;
    // The passing ids are gathered before this call, since it clears the selection they come from.
    platform::ed::takeOfferedPickFirst();
    chosen = std::move(passing);
    return true;
}

// The meaning of the two pointers depends on the switches: with ":$" the first is an array of two
// prompt texts, for selecting and removing, either of which may be null; with ":K" the second is
// the keyword list.
int Interactive(const Switches& switches, const void* point1, const void* point2,
                const resbuf* filter, Ids& chosen) {
    const std::optional<CompiledFilter> compiled = CompiledFilter::Compile(filter);
    if (TakeImplied(switches, compiled, chosen)) return RTNORM;
    platform::ed::SelectionPrompts prompts;
    // The lambdas hold references to locals of this function, which is sound because SelectObjects
    // finishes before it returns.
    prompts.accept = [&](const AcDbObjectId& id) { return Passes(id, compiled, switches); };
    if (switches.prompts && point1 != nullptr) {
        const auto* texts = static_cast<const ACHAR* const*>(point1);
        if (texts[0] != nullptr) prompts.select = texts[0];
        if (texts[1] != nullptr) prompts.remove = texts[1];
    }
    prompts.single = switches.single;
    const platform::ed::InputControl keywords = platform::ed::MakeInputControl(
        0, switches.keywords ? static_cast<const ACHAR*>(point2) : nullptr);
    // A copy, so a callback that registers another one during the selection does not change the
    // one in progress.
    const Callbacks callbacks = TheCallbacks();
    // Keywords are tried before other input, and the keyword callback receives the matched
    // keyword, not the text as typed. False tells the prompt that nobody here handled the answer.
    prompts.other = [&](const std::wstring& answer, Ids& found) {
        if (switches.keywords && callbacks.keyword != nullptr)
            if (const std::optional<std::wstring> keyword = keywords.match(answer)) {
                TakeCallbackAnswer(callbacks.keyword(keyword->c_str()), found);
                return true;
            }
        if (!switches.other || callbacks.other == nullptr) return false;
        TakeCallbackAnswer(callbacks.other(answer.c_str()), found);
        return true;
    };
    const int picked = platform::ed::SelectObjects(chosen, prompts);
    // Cancelling is kept apart from failure; any other result becomes RTERROR.
    return picked == RTNORM ? RTNORM : picked == RTCAN ? RTCAN : RTERROR;
}

// The candidates of the mode before the filter; RTNORM or the code to return.
int Candidates(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter,
               Ids& candidates, bool& noLockedLayers) {
    if (mode == nullptr) return Interactive(Switches{}, nullptr, nullptr, filter, candidates);
    std::wstring text = mode;
    // One leading underscore is dropped and the case ignored, so "_w" and "W" are the same mode.
    if (!text.empty() && text.front() == L'_') text.erase(0, 1);
    const std::wstring word = KestUpper(text);
    const auto* corner1 = static_cast<const double*>(point1);
    const auto* corner2 = static_cast<const double*>(point2);
    if (word == L"X" || word == L"A") {
        candidates = LayoutEntities();
        // "A" takes what "X" takes but what frozen layers hide.
        if (word == L"A") std::erase_if(candidates, platform::ed::OnFrozenLayer);
    } else if (word == L"I") {
        candidates = platform::ed::pickFirstSelection().entities;
    } else if (word == L"L") {
        if (const AcDbObjectId last = platform::ed::LastEntity(); !last.isNull())
            candidates.push_back(last);
    } else if (word == L"P") {
        candidates = platform::ed::PreviousSelection();
    } else if (word == L"W" || word == L"C" || word == L"B") {
        if (corner1 == nullptr || corner2 == nullptr) return RTERROR;
        // For "B" the direction decides: x from 2 to 8 takes only what lies inside, 8 to 2 also
        // what crosses. Equal x counts as inside. The comparison uses the corners as given, before
        // they are converted to the world.
        const bool inside = word == L"W" || (word == L"B" && corner1[0] <= corner2[0]);
        candidates = platform::ed::InWindow(platform::ed::WindowPolygon(corner1, corner2), !inside);
    } else if (word == L"WP" || word == L"CP" || word == L"F") {
        const std::optional<std::vector<AcGePoint3d>> points = ChainPoints(point1);
        if (!points) return RTERROR;
        // A fence looks only at the current space, unlike "X" and "A", which go through all
        // layouts.
        candidates = word == L"F" ? Matching(platform::ed::CurrentSpaceEntities(),
                                             [&](const AcDbEntity& entity) {
                                                 return platform::ed::CrossesFence(entity, *points);
                                             })
                                  : platform::ed::InWindow(*points, word == L"CP");
    } else {
        // Whatever is not a mode word must be made up of switches, or the call fails.
        const std::optional<Switches> switches = ParseSwitches(word);
        if (!switches) return RTERROR;
        // Handed back so that acedSSGet applies the locked layer rule to its own filtering as
        // well.
        noLockedLayers = switches->noLockedLayers;
        // With ":$" the first pointer holds texts, so it must not be read as a point. Only without
        // that switch does a given pointer mean a pick at that place, with no prompting.
        if (point1 == nullptr || switches->prompts)
            return Interactive(*switches, point1, point2, filter, candidates);
        AcDbDatabase* database = WorkingDatabase();
        if (database == nullptr) return RTERROR;
        const AcDbObjectId at =
            platform::ed::TopmostEntityAt(database, platform::ed::UcsToWorld(corner1));
        // An empty spot is not an error here; acedSSGet reports the empty result.
        if (!at.isNull()) candidates.push_back(at);
    }
    return RTNORM;
}

}  // namespace

// On success the caller owns the new set. RTCAN from an interactive selection is passed on as it
// is, and other failures give RTERROR.
int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter,
              ads_name set) {
    if (set == nullptr) return RTERROR;
    Ids candidates;
    bool noLockedLayers = false;
    if (const int found = Candidates(mode, point1, point2, filter, candidates, noLockedLayers);
        found != RTNORM)
        return found;
    // Read once: a selection of the whole drawing tests every entity.
    const std::optional<CompiledFilter> compiled = CompiledFilter::Compile(filter);
    // A null filter compiles to an empty group that everything passes; only a malformed chain ends
    // here.
    if (!compiled) return RTERROR;
    Ids chosen;
    // Candidates of every mode are tested here, interactive ones a second time, so the set holds
    // nothing the filter refuses.
    for (const AcDbObjectId& id : candidates)
        if (Taken(id, *compiled, noLockedLayers)) chosen.push_back(id);
    // Nothing chosen means failure before a set is created, so the caller has none to free.
    if (chosen.empty()) return RTERROR;
    // Null name and null source ask for a new empty set, which the loop then extends in place by
    // passing it as both source and result.
    if (acedSSAdd(nullptr, nullptr, set) != RTNORM) return RTERROR;
    for (const AcDbObjectId& id : chosen) {
        ads_name name = {0, 0};
        if (acdbGetAdsName(name, id) == Acad::eOk) acedSSAdd(name, set, set);
    }
    return RTNORM;
}

// Null removes the callback; the interactive path checks for that before calling.
int acedSSSetKwordCallbackPtr(SelectionCallback callback) {
    TheCallbacks().keyword = callback;
    return RTNORM;
}

// Gives null when no callback is registered, so a caller can save the current one and put it back
// later.
int acedSSGetKwordCallbackPtr(SelectionCallback* callback) {
    if (callback == nullptr) return RTERROR;
    *callback = TheCallbacks().keyword;
    return RTNORM;
}

// Used only in a selection with ":?", for answers that the keyword callback has not taken.
int acedSSSetOtherCallbackPtr(SelectionCallback callback) {
    TheCallbacks().other = callback;
    return RTNORM;
}

int acedSSGetOtherCallbackPtr(SelectionCallback* callback) {
    if (callback == nullptr) return RTERROR;
    *callback = TheCallbacks().other;
    return RTNORM;
}
