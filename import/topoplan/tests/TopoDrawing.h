#pragma once
// A working drawing of Topoplan objects: the hatches and polylines an independent writer
// made with Topoplan's extended data, and the enabler's objects added through its calls.

#include <string>
#include <vector>

#include "import/support/testing/ParserSession.h"
#include "import/topoplanobj/ModelObjects.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"

namespace topotest {

// The entities of make_topoplan_drawing.py, in its order.
enum Drawn {
    kCodedPolyline,
    kUncodedPolyline,
    kClosedPolyline,
    kHatch,
    kEdgeHatch,
    kText,
    kBlockReference,
    kPlainPolyline,
    kDrawnCount
};

inline topo::data::semantic_data HeatPipeSemantics() {
    return {L"5020100002", {{L"Диаметр", L"150"}}, {}};
}

class TopoDrawing : public dbtest::DrawingTest {
protected:
    TopoDrawing() {
        EXPECT_TRUE(acrxLoadModule(L"TopoplanObj.dbx", false));
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db = std::make_unique<AcDbDatabase>(false);
        const std::string file = (m_folder / "topoplan.dxf").string();
        const dbtest::ProgramResult made = dbtest::RunScript("make_topoplan_drawing.py", {file});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        std::size_t start = 0;
        for (std::size_t end; (end = made.output.find('\n', start)) != std::string::npos;
             start = end + 1)
            m_handles.push_back(L"0x" +
                                platform::Utf8ToWide(made.output.substr(start, end - start)));
        EXPECT_EQ(db->readDwgFile(platform::Utf8ToWide(file).c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~TopoDrawing() override { acrxUnloadModule(L"TopoplanObj.dbx"); }

    // Adds an enabler object with the metric and, unless told otherwise, heat-pipe semantics.
    template <class Object, class Metric>
    std::wstring AddObject(const Metric& metric, bool withSemantics = true) {
        auto* object = new Object;
        object->set_metric(metric);
        if (withSemantics) object->set_semantics(HeatPipeSemantics());
        const AcDbObjectId id = add(object);
        ACHAR handle[32];
        id.handle().getIntoAsciiBuffer(handle, 32);
        return std::wstring(L"0x") + handle;
    }

    std::wstring Handle(Drawn drawn) const { return m_handles.at(drawn); }

    ParserRegistration m_parser;
    dbtest::TempFolder m_folder;
    std::vector<std::wstring> m_handles;
};

}  // namespace topotest
