// The Topoplan import of drawings of 5 000 and 50 000 objects (three fifths the enabler's
// line objects, a fifth polylines and a fifth hatches with Topoplan's extended data):
// VazizoVeruObjects of the loaded importer against a direct walk of model space that reads
// the same fields, parsing the enabler's texts with pugixml. Both sides' records are compared
// equal before any time is printed.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <typeinfo>

#include "ImporterRun.h"
#include "import/topoplanobj/ModelObjects.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/RunProgram.h"

namespace {

// main loads the object module, then hands the session, Drawing and DirectWalk to
// CompareImportWithWalk. Session carries the importer run and the classifier's descriptions;
// Drawing makes one database per size and keeps it. DirectWalk is the reference side: it opens
// each entity of model space, picks a reader by its exact class and returns TopoObject records,
// looking descriptions up in the session's classifier.
constexpr int kSizes[] = {5000, 50000};

struct Session : kest::bench::ImporterRun {
    // Descriptions by object code. ReadXData also uses the keys to tell which string of the
    // extended data is a code.
    std::map<CString, CString> classifier;

    Session() : ImporterRun(KEST_BIN, L"TopoplanImport.dll") {
        pugi::xml_document document;
        document.load_file(KEST_CLASSIFIER_FILE);
        for (const pugi::xml_node object : document.child("classifier").children("object"))
            classifier[CString(platform::Utf8ToWide(object.attribute("code").value()).c_str())] =
                CString(platform::Utf8ToWide(object.attribute("description").value()).c_str());
    }
};

Session& TheSession() {
    // Built on first use, which main places after the object module has been loaded.
    static Session session;
    return session;
}

// A drawing of `size` objects, made once.
AcDbDatabase* Drawing(int size) {
    // The map owns the databases, so the returned pointer stays valid between calls and a size is
    // drawn only once.
    static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
    std::unique_ptr<AcDbDatabase>& drawing = drawings[size];
    if (drawing) return drawing.get();
    const std::string file =
        (TheSession().folder.Path() / ("topoplan-" + std::to_string(size) + ".dxf")).string();
    // The script is given a fifth of the size twice, and the loop below adds the other three
    // fifths: for 5 000 objects 1 000 + 1 000 + 3 000.
    kest::testing::RunProgram({"/usr/bin/python3", KEST_PEER_DRAWING, file,
                               std::to_string(size / 5), std::to_string(size / 5)},
                              std::chrono::seconds(600));
    // With false the database is created without the default drawing, as ObjectARX requires before
    // a file is read into it.
    drawing = std::make_unique<AcDbDatabase>(false);
    drawing->readDwgFile(platform::Utf8ToWide(file).c_str());
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < size * 3 / 5; ++i) {
        AcDbObjectPointer<topo::model::line_object> line;
        line.create();
        const double x = i;
        // Three vertices with the peak in the middle, shifted by one unit per object: for i = 5
        // they are (5, 20), (6, 21) and (7, 20).
        line->set_metric({{x, 20}, {x + 1, 21}, {x + 2, 20}});
        // One attribute in each of the two lists, so both attribute paths in ReadLineObject have
        // something to read.
        line->set_semantics({L"5020100002", {{L"Диаметр", L"150"}}, {{L"Глубина", L"1.2"}}});
        AcDbObjectId id;
        space->appendAcDbEntity(id, line.object());
    }
    return drawing.get();
}

CString Wide(const char* utf8) { return CString(platform::Utf8ToWide(utf8).c_str()); }

// A code missing from the classifier adds nothing, and emplace leaves an attribute already stored
// under the description's name as it is.
void AddDescription(const CString& code, TopoAttributes& attributes) {
    const auto found = TheSession().classifier.find(code);
    if (found != TheSession().classifier.end())
        attributes.emplace(kDescriptionAttribute, found->second);
}

void ReadLineObject(const topo::model::line_object* line, TopoObject& record) {
    record.metricType = emtLine;
    CString text;
    topo::model::to_xml(text, line->metric());
    pugi::xml_document metric;
    metric.load_string(platform::WideToUtf8(text.GetString()).c_str());
    // The query finds the first point and the loop then follows its siblings, so the points must
    // share one parent. Without points the node is null and the loop doesn't run.
    for (pugi::xml_node point = metric.select_node("//point").node(); point;
         point = point.next_sibling())
        record.points.emplace_back(point.attribute("x").as_double(),
                                   point.attribute("y").as_double(),
                                   point.attribute("z").as_double());
    topo::data::to_xml(line->semantics(), text);
    pugi::xml_document semantics;
    semantics.load_string(platform::WideToUtf8(text.GetString()).c_str());
    record.code = Wide(semantics.first_child().attribute("code").value());
    // The main attributes are read first, and as emplace doesn't replace, a variable attribute of
    // the same name is dropped.
    for (const char* path : {"//main/attribute", "//variable/attribute"})
        for (pugi::xml_node item = semantics.select_node(path).node(); item;
             item = item.next_sibling())
            record.attributes.emplace(Wide(item.attribute("name").value()),
                                      Wide(item.attribute("value").value()));
    AddDescription(record.code, record.attributes);
}

void ReadXData(const AcDbEntity* entity, TopoObject& record) {
    // The chain belongs to the caller and must be released below, so the loop is left with break
    // and not with return. It is null when the entity has no data under this name.
    resbuf* xdata = entity->xData(L"IGG_Topoplan");
    for (const resbuf* item = xdata; item != nullptr; item = item->rbnext) {
        // resval is a union: rstring may be read only for items whose type says they hold a
        // string.
        if (item->restype != 1000) continue;
        // The first string that is a known code wins and other strings are passed over. If none
        // matches, the record keeps an empty code and no description.
        const auto found = TheSession().classifier.find(item->resval.rstring);
        if (found == TheSession().classifier.end()) continue;
        record.code = item->resval.rstring;
        record.attributes[kDescriptionAttribute] = found->second;
        break;
    }
    acutRelRb(xdata);
}

TopoObjectList DirectWalk(AcDbDatabase* drawing) {
    TopoObjectList records;
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        const AcDbEntity* opened = entity.object();
        TopoObject record;
        // typeid on the dereferenced object compares the exact run-time class, so an entity of a
        // derived class doesn't match and is skipped; it also makes the static_cast valid.
        if (typeid(*opened) == typeid(topo::model::line_object)) {
            ReadLineObject(static_cast<const topo::model::line_object*>(opened), record);
        } else if (typeid(*opened) == typeid(AcDbPolyline)) {
            const auto* polyline = static_cast<const AcDbPolyline*>(opened);
            record.metricType = emtLine;
            // emplace_back adds a point and returns a reference to it, which getPointAt fills in
            // place.
            for (unsigned int i = 0; i < polyline->numVerts(); ++i)
                polyline->getPointAt(i, record.points.emplace_back());
            ReadXData(opened, record);
        } else if (typeid(*opened) == typeid(AcDbHatch)) {
            const auto* hatch = static_cast<const AcDbHatch*>(opened);
            record.metricType = emtArea;
            // Just the first loop's vertices are taken, so a hatch must have at least one loop;
            // the points are flat, with z = 0.
            for (const auto& vertex : hatch->loopAt(0).vertices)
                record.points.emplace_back(vertex.point.x, vertex.point.y, 0.0);
            ReadXData(opened, record);
        } else {
            continue;
        }
        // A handle has 64 bits, at most 16 hexadecimal digits and the terminator, so 32 characters
        // are enough. Handle 2F becomes "0x2F".
        ACHAR handle[32];
        id.handle().getIntoAsciiBuffer(handle, 32);
        record.handle = CString(L"0x") + handle;
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before TheSession and Drawing are used, since Drawing creates line objects.
    if (!acrxLoadModule(L"TopoplanObj.dbx", false)) return 1;
    return kest::bench::CompareImportWithWalk(argc, argv, TheSession(), &Drawing, &DirectWalk,
                                              kSizes[0], kSizes[1], "Topoplan import, one thread",
                                              "growth from 5 000 to 50 000");
}
