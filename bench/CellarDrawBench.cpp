// A profile's cellar of 20 sections, a value at every other of its stations 20 m apart (10, 20
// and 40 km), filled from a host data source, drawn with their records and read back, against
// a peer that writes and reads the same entities and extended data straight through the
// drawing layer.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReport.h"
#include "dezudi/drawing/PartDriver.h"
#include "dezudi/fill/PartFiller.h"
#include "dezudi/layout/parts/Part.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

constexpr int kSections = 20;
constexpr double kSpacing = 20.0;
// The array is a template argument of AtSizes below, so it needs static storage and a constant
// value.
constexpr int kSizes[] = {500, 1000, 2000};
const CString kHost = L"KEST_WARMLINE";
const CString kGuid = L"1F2E";
const std::pair<CString, CString> kStationKey{L"Трасса", L"Пикеты"};

// Every other station of the profile carries a value.
class Profile : public dezudi::IDezudiInterface,
                public dezudi::IDezudiSource,
                public dezudi::IDezudiData {
public:
    // One object plays host, source and data at once, and the pointers it hands out are itself. It
    // therefore has to outlive any filler that holds it.
    explicit Profile(int stations) : m_stations(stations) {}
    double Length() const { return m_stations * kSpacing; }

    dezudi::IDezudiSource* CreateSource(const CDataKeys&) override { return this; }
    dezudi::IDezudiData* GetData(const std::pair<CString, CString>&) override { return this; }
    std::vector<CString> GetObjectTypes() override { return {}; }
    std::vector<CString> GetPositionKeys(const CString&) override { return {}; }
    std::vector<CString> GetValueObjectTypes() override { return {}; }
    std::vector<CString> GetValueKeys(const CString&) override { return {}; }
    std::vector<CString> GetRangeKeys(const CString&) override { return {}; }

    std::vector<double> GetPoints(const std::pair<CString, CString>&) override {
        std::vector<double> stations;
        // Stations run from 0 to one step short of the length: 500 of them end at 9,980 m on a
        // profile of 10,000 m.
        for (int i = 0; i < m_stations; ++i) stations.push_back(i * kSpacing);
        return stations;
    }
    void CorrectRanges(const CDataKeys&, std::vector<std::pair<double, double>>&) override {}
    void CorrectPoints(const CDataKeys&, std::vector<double>&) override {}
    double GetLimits() override { return Length(); }

    bool GetRangeValue(double, double, double&) override { return false; }
    bool GetPointValues(double station, std::vector<double>& values) override {
        // The division gives back the station's index, and only even ones answer: 40 m is index 2
        // and yields 100.04, while 20 m is index 1 and yields nothing. An even number of stations
        // thus gives exactly half as many values.
        if (static_cast<int>(station / kSpacing) % 2 != 0) return false;
        values = {100.0 + station / 1000.0};
        return true;
    }
    bool GetRangeText(double, double, CString&) override { return false; }
    bool GetPointTexts(double, std::vector<CString>&) override { return false; }

private:
    int m_stations;
};

CPartStyle SectionStyle() {
    CPartStyle style;
    // The height equals the step of 12 by which FilledSections stacks the sections, so they adjoin
    // without overlapping.
    style.SetHeight(12.0);
    // Two decimals, like the %.2f with which the peer formats its texts.
    style.info.precision = 2;
    CDataKeys row;
    row.dataType = dezudi::Text;
    row.sources = {kStationKey};
    // Profile answers every key alike, so these names select nothing on its side; the row still
    // needs a source and a data key to ask with.
    row.data = {{L"Трасса", L"Отметка"}};
    style.info.dataKeys = {row};
    return style;
}

std::vector<std::unique_ptr<CPart>> FilledSections(Profile& profile) {
    std::vector<std::unique_ptr<CPart>> sections;
    dezudi::CPartFiller filler(&profile, 1.0, 3);
    for (int i = 0; i < kSections; ++i) {
        // Stations are in metres and the drawing is 1000 units to the metre, so 500 stations make
        // a section 10,000,000 units long. The peer uses the same scale.
        auto section = std::make_unique<CPart>(AcGePoint2d(0, -12.0 * i), profile.Length() * 1000.0,
                                               kGuid, SectionStyle(), AcGeVector2d(1, 0));
        section->SetKey(kGuid);
        filler.UpdatePart(section.get());
        sections.push_back(std::move(section));
    }
    return sections;
}

std::map<int, AcDbObjectIdArray> HostCache(AcDbDatabase* db) {
    std::map<int, AcDbObjectIdArray> cache;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ArxDbgAppXdata host(kHost, db);
        int kind = 0;
        // Entities are grouped by the integer under code 7500. One without the host's data, or
        // without that integer, is left out.
        if (host.getXdata(entity.object()) && host.getInteger(7500, kind)) cache[kind].append(id);
    }
    return cache;
}

// Fills, draws and reads back the cellar once; the texts its cells read.
std::size_t FillDrawLoad(Profile& profile) {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcGeVector2d none(0.0, 0.0);
    std::size_t read = 0;
    // The filled sections exist only for this loop. They are gone before the reading starts, so
    // what is read back comes from the drawing.
    for (const auto& section : FilledSections(profile))
        if (!CPartDriver(&kHost, section.get(), nullptr, &none).ApplyAction(dezudi::Create))
            return 0;
    std::map<int, AcDbObjectIdArray> cache = HostCache(&db);
    {
        // Asking for a kind that is absent adds an empty array. A std::map keeps its elements in
        // place when others are added, so these pointers stay valid when cache[49] is looked up
        // below.
        CCellCandidates candidates(&cache[45], &cache[46], &cache[47], &cache[54]);
        for (const AcDbObjectId& id : cache[49]) {
            CPart section(id, AcGeVector2d(1, 0));
            if (!CPartDriver(&kHost, &section, &candidates, &none).Load(true)) return 0;
            // Counts the objects that loading put into the section's working cell, so a text that
            // was drawn but not recognised lowers the sum.
            read += section.GetWorkingCell().GetObjects().size();
        }
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return read;
}

void CellarFillDrawLoad(benchmark::State& state) {
    Profile profile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FillDrawLoad(profile));
}

// Callers go on with the id and reopen the entity for writing, because the marks are put on it
// once it is in the drawing.
AcDbObjectId Add(AcDbEntity* entity) {
    AcDbObjectId id;
    cmnAcadDB::addToModelSpace(entity, id);
    return id;
}

void Mark(AcDbEntity* entity, int kind, const CString& cell) {
    // Takes the database from the entity, so the entity has to be in a drawing before it is
    // marked.
    ArxDbgAppXdata host(kHost, entity->database());
    host.setInteger(7500, kind);
    host.setString(7501, L"DEZUDI_CELL_BASE_OBJECT_KEY");
    // Both values are set first and then written to the entity together.
    host.setXdata(entity);
    utlXData::markEntity(entity, L"PROF_HANDLE", kGuid);
    utlXData::markEntity(entity, L"KEST_DEZUDI", cell);
}

// The same frames and texts with the same marks, written and read back entity by entity; the
// texts read.
std::size_t WriteAndRead(Profile& profile) {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int s = 0; s < kSections; ++s) {
        auto* frame = new AcDbPolyline();
        const double top = -12.0 * s;
        const double length = profile.Length() * 1000;
        // Counter-clockwise from the lower left corner: section 1 has its top at -12 and its
        // bottom at -24. Closing the polyline supplies the fourth side.
        const AcGePoint2d corners[] = {{0, top - 12}, {length, top - 12}, {length, top}, {0, top}};
        for (unsigned int i = 0; i < 4; ++i) frame->addVertexAt(i, corners[i]);
        frame->setClosed(true);
        const AcDbObjectId frameId = Add(frame);
        AcDbObjectPointer<AcDbPolyline> written(frameId, AcDb::kForWrite);
        Mark(written.object(), 49, kGuid);
        const CString cell = L"FRAME";
        for (double station : profile.GetPoints(kStationKey)) {
            std::vector<double> values;
            if (!profile.GetPointValues(station, values)) continue;
            CString text;
            text.Format(L"%.2f", values.front());
            auto* mtext = new AcDbMText();
            mtext->setContents(text);
            // Placed at the station in drawing units and halfway down the section, 6 below its
            // top.
            mtext->setLocation(AcGePoint3d(station * 1000.0, top - 6.0, 0));
            mtext->setTextHeight(2.5);
            AcDbObjectPointer<AcDbMText> made(Add(mtext), AcDb::kForWrite);
            Mark(made.object(), 45, cell);
        }
    }
    std::size_t read = 0;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            // Opening a frame as an AcDbMText fails, so this test drops the polylines and lets
            // only texts through.
            if (text.openStatus() != Acad::eOk) continue;
            CString mark;
            if (!utlXData::checkEntity(text.object(), L"KEST_DEZUDI", mark)) continue;
            // contents() returns a string the caller owns, hence the acutDelString below.
            ACHAR* contents = text->contents();
            read += contents[0] != 0 ? 1 : 0;
            acutDelString(contents);
        }
    }
    // The database is a local of this function, so it stops being the working one before it is
    // destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return read;
}

void DrawingLayerPeer(benchmark::State& state) {
    Profile profile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(WriteAndRead(profile));
}

BENCHMARK(CellarFillDrawLoad)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(DrawingLayerPeer)->Apply(kest::bench::AtSizes<kSizes>);

// Both sides read a text for every other station of every section, or the times mean nothing.
bool SameTexts() {
    return kest::bench::SameAt(
        {500, 1000, 2000},
        [](int stations) {
            Profile profile(stations);
            // 20 sections with a text at half of the stations: 5,000, 10,000 and 20,000 texts for
            // the three sizes. Comparing with this number, and not just the two sides with each
            // other, also catches both of them reading nothing.
            const std::size_t texts = static_cast<std::size_t>(kSections * stations / 2);
            return FillDrawLoad(profile) == texts && WriteAndRead(profile) == texts;
        },
        "stations: the two sides read different texts");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameTexts,
        {"A cellar of 20 sections, a text at every other station filled, drawn and read back",
         "drawing layer", "cellar fill, draw and load", "stations", "CellarFillDrawLoad",
         "DrawingLayerPeer"},
        kSizes);
}
