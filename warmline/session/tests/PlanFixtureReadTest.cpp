// The tests' drawing writer for plan objects (warmline/tests/plan_fixture.py) against the
// graphic core: what it writes the core reads back value by value, what the core writes for
// the same map is the same items, label links go both ways, and its scale record is the
// session's scale.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/drivers/CodeStamp.h"
#include "core/labels/LabelManager.h"
#include "core/params/CoreParam.h"
#include "core/xdata/ParamText.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/AcString.h"
#include "platform/testing/FileBytes.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

// One map value told twice: json goes into the description for the Python writer, value is what
// the core must hold after loading the drawing. The two have to agree in type as well as in
// content.
struct ValueCase {
    const wchar_t* key;
    // The value as the writer's object description gives it.
    std::string json;
    CoreParam value;
};

// The argument's type picks the parameter's type: Param(-12) holds an int and Param(5.0) a double.
// The GetType comparison in the reading test depends on how the literals in ValueCases are
// written.
CoreParam Param(const CString& text) {
    CoreParam value;
    value.SetValue(text);
    return value;
}
CoreParam Param(int number) {
    CoreParam value;
    value.SetValue(number);
    return value;
}
CoreParam Param(double number) {
    CoreParam value;
    value.SetValue(number);
    return value;
}
// Takes the 2d and 3d points. It is also the better match for anything that is not exactly a
// CString, int or double, so a bare wide literal would land here; that is why texts are wrapped in
// CString.
template <typename Point>
CoreParam Param(const Point& point) {
    CoreParam value;
    value.SetValue(point);
    return value;
}

// The spelling in the JSON has to match the type beside it: "5.0" goes with a double, "-12" with
// an int. The texts cover characters with a meaning in XML, letters outside ASCII, a caret and an
// empty string.
std::vector<ValueCase> ValueCases() {
    return {
        {L"name", R"("ХТ-1 & <2>")", Param(CString(L"ХТ-1 & <2>"))},
        {L"caret", R"("a^b")", Param(CString(L"a^b"))},
        {L"empty", R"("")", Param(CString(L""))},
        {L"hm_layout", "-12", Param(-12)},
        {L"hm_supsStep", "5.0", Param(5.0)},
        {L"angle", "0.1", Param(0.1)},
        {L"far", "-123456789.125", Param(-123456789.125)},
        {L"point", "[1.5, -2.25]", Param(AcGePoint2d(1.5, -2.25))},
        {L"place", "[1.0, 2.0, 3.5]", Param(AcGePoint3d(1.0, 2.0, 3.5))},
    };
}

// The cases' map, with a last value that makes its text a whole number of pieces long, so
// that an empty last piece is there too.
std::pair<CoreMap, std::string> SampleMap() {
    CoreMap map;
    std::string json;
    for (const ValueCase& value : ValueCases()) {
        map[value.key] = value.value;
        // Each pair ends with a comma and a space, so one more pair has to follow the loop for the
        // object to be valid JSON; zfill is that pair.
        json += "\"" + platform::WideToUtf8(value.key) + "\": " + value.json + ", ";
    }
    // A single x first, so that the text measured below already holds the whole zfill entry except
    // for the characters still to be added.
    map[L"zfill"] = Param(CString(L"x"));
    CString text;
    kest::core::text::MapToXMLStr(text, map);
    const int piece = kest::core::text::kPieceLength;
    // Fills the text up to the next piece boundary. If a piece were 100 long and the text 250,
    // fill would be 1 + 300 - 250 = 51: 50 more characters than the one measured, giving 300. A
    // text already at 300 grows by a whole piece to 400.
    const int fill = 1 + (text.GetLength() / piece + 1) * piece - text.GetLength();
    map[L"zfill"] = Param(CString(std::wstring(fill, L'x')));
    // The same number of characters as in the map, or the two descriptions of zfill would differ.
    json += "\"zfill\": \"" + std::string(fill, 'x') + "\"";
    return {map, "{" + json + "}"};
}

// The links of text labels under the characteristic point's label key, as the core keeps them.
class TextLabels : public CLabelManager {
public:
    CString GetLableKey() override { return L"WL_CPNT_NOTE"; }
    CString GetLableClass() override { return L"AcDbText"; }
    int GetLableType() override { return 1; }
    // Accepts the link without changing it or looking at the label, so the tests see the LabelInfo
    // as CLabelManager read it.
    bool LoadLabel(CKestObject*, CoreMap&, AcDbEntity*, LabelInfo&) override { return true; }
    AcDbEntity* CreateLabel(CKestObject*, CoreMap&) override { return nullptr; }
    bool UpdateLabel(CKestObject*, CoreMap&, LabelInfo&, LabelInfo&, AcDbEntity*) override {
        return true;
    }
    using CLabelManager::SetLableToXData;
};

// Runs the Python program on files in the test's folder and opens or saves the drawings through
// the core. The two sides share no code here and meet only in the file and the printed output.
class PlanFixtureRead : public drafttest::DraftDrawing {
protected:
    // Writes the description's drawing and opens it; the handles of its objects.
    std::vector<std::string> WriteAndOpen(const std::string& description) {
        kest::testing::WriteBytes(folder / "drawing.json", description);
        const kest::testing::ProgramResult made = Fixture(
            {"write", (folder / "fixture.dxf").string(), (folder / "drawing.json").string()});
        // The ASSERT macros need a function returning void, so a failed write is only noted here,
        // with the program's error text, and the opening is still tried.
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        OpenFile(folder / "fixture.dxf");
        std::vector<std::string> handles;
        std::string line;
        // The program prints one handle to a line, in the order of the description's objects. A
        // handle is kept only when its newline is met, so a last line without one would be left
        // out.
        for (const char ch : made.output) {
            if (ch != '\n') {
                line += ch;
                continue;
            }
            handles.push_back(line);
            line.clear();
        }
        return handles;
    }

    // Puts the interpreter and the script in front of the arguments, which begin with the action
    // wanted: write, items or labels.
    static kest::testing::ProgramResult Fixture(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", KEST_PLAN_FIXTURE});
        return kest::testing::RunProgram(arguments, std::chrono::seconds(120));
    }

    // The handles come as text, while the database looks objects up by AcDbHandle. The false asks
    // it not to create an entry for an unknown handle, so a wrong one fails the test here instead
    // of giving an id without an object.
    AcDbObjectId Id(const std::string& handle) const {
        AcDbObjectId id;
        EXPECT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(platform::Utf8ToWide(handle).c_str())),
                  Acad::eOk);
        return id;
    }

    // The raw items of one application on one object of a saved drawing.
    std::string Items(const std::filesystem::path& drawing, const std::string& handle,
                      const std::string& application) const {
        const kest::testing::ProgramResult listed =
            Fixture({"items", drawing.string(), handle, application});
        EXPECT_EQ(listed.exitCode, 0) << listed.errors;
        return listed.output;
    }
};

TEST_F(PlanFixtureRead, TheCoreReadsEachValueOfTheMapAtTheKindsItems) {
    const auto [expected, json] = SampleMap();
    // A trace keeps its map from item 0 on, the other kinds from 7000 on.
    const std::vector<std::string> handles = WriteAndOpen(
        R"({"objects": [{"entity": "line", "points": [[0, 0], [10, 0]], "code": 100, "map": )" +
        json + R"(}, {"entity": "insert", "block": "ВЛ_ХТ", "points": [[5, 0]], "code": 101, )" +
        R"("map": )" + json + "}]}");
    ASSERT_EQ(handles.size(), 2U);
    // Code, application name and first item number of each kind. The rows follow the order of the
    // objects in the description, as handles[i] is read with kinds[i].
    const std::vector<std::tuple<int, const wchar_t*, int>> kinds = {{100, L"WL_TRACE", 0},
                                                                     {101, L"WL_CPNT", 7000}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto [code, key, tag] = kinds[i];
        SCOPED_TRACE(code);
        const AcDbObjectPointer<AcDbEntity> entity(Id(handles[i]), AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        int stamped = 0;
        // The code is stamped under KEST_WL, apart from the map, which is under the kind's own
        // key, so each is read by its own call.
        EXPECT_TRUE(kest::core::ReadCodeStamp(entity.object(), L"KEST_WL", 7500, stamped));
        EXPECT_EQ(stamped, code);
        CoreMap read;
        ASSERT_TRUE(kest::core::text::LoadParamXData(entity.object(), key, tag, read));
        // Equal sizes, together with each expected name being found below, mean that no extra name
        // was read.
        ASSERT_EQ(read.size(), expected.size());
        for (const auto& [name, value] : expected) {
            SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
            // Asked before read[name], as the map's [] adds a name it does not have, and a missing
            // value would then look like an empty one.
            ASSERT_EQ(read.count(name), 1U);
            // The text alone need not show whether a number came back as an int or as a double, so
            // the type is compared too.
            EXPECT_EQ(read[name].GetType(), value.GetType());
            EXPECT_EQ(read[name].ToString(), value.ToString());
        }
    }
}

TEST_F(PlanFixtureRead, TheCoreWritesTheSameItemsForTheSameMap) {
    const auto [expected, json] = SampleMap();
    const std::vector<std::string> handles =
        WriteAndOpen(R"({"objects": [{"entity": "insert", "block": "ВЛ_ХТ", "points": [[5, 0]], )"
                     R"("code": 101, "map": )" +
                     json + "}]}");
    ASSERT_EQ(handles.size(), 1U);
    // The core's map goes on a line and the writer's is on an insert: only the extended data is
    // compared, not the entities that carry it.
    const AcDbObjectId written = AddLine(0, 0, 10, 0);
    {
        // The block closes the line before the drawing is saved.
        AcDbObjectPointer<AcDbEntity> line(written, AcDb::kForWrite);
        ASSERT_EQ(kest::core::WriteCodeStamp(line.object(), L"KEST_WL", 7500, 101), Acad::eOk);
        ASSERT_TRUE(kest::core::text::StoreParamXData(line.object(), L"WL_CPNT", 7000, expected));
    }
    // Both objects are listed from this one file, so the writer's items have also been through the
    // core's reading and saving.
    const std::filesystem::path saved = folder / "saved.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const std::string handle = platform::WideToUtf8(AcString(written.handle()).kwszPtr());
    for (const char* application : {"KEST_WL", "WL_CPNT"}) {
        SCOPED_TRACE(application);
        const std::string fixture = Items(saved, handles[0], application);
        // Two empty listings would be equal as well; this makes sure there is something to
        // compare.
        EXPECT_NE(fixture, "[]\n");
        EXPECT_EQ(Items(saved, handle, application), fixture);
    }
}

TEST_F(PlanFixtureRead, TheCoreReadsTheLabelLinksItWrites) {
    // In the label, "of": 0 names the insert by its place in the list of objects; the link must
    // come back with that insert's handle.
    const std::vector<std::string> handles = WriteAndOpen(
        R"({"objects": [{"entity": "insert", "block": "ВЛ_ХТ", "points": [[5, 0]], "code": 101, )"
        R"("map": {"ordinate": "", "ins-type": 0}}, {"entity": "text", "points": [[6, 1]], )"
        R"("text": "ХТ-1", "label": {"key": "WL_CPNT_NOTE", "of": 0, "type": 1, "real": 2.5, )"
        R"("int": -7, "point": [1.0, 2.0, 3.5]}}]})");
    ASSERT_EQ(handles.size(), 2U);
    TextLabels labels;
    ASSERT_TRUE(labels.LoadLabels());
    ASSERT_EQ(labels.GetLabels().size(), 1U);
    const LabelInfo& link = labels.GetLabels().front();
    EXPECT_EQ(link.GetObjectHandle(), Id(handles[0]).handle());
    EXPECT_EQ(link.GetLableHandle(), Id(handles[1]).handle());
    EXPECT_EQ(link.GetLableType(), 1);
    // 2.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(link.GetAdditionalDataReal(), 2.5);
    EXPECT_EQ(link.GetAdditionalDataInt(), -7);
    EXPECT_EQ(link.GetAdditionalDataPoint(), AcGePoint3d(1.0, 2.0, 3.5));
}

TEST_F(PlanFixtureRead, ItReadsTheLabelLinksTheCoreWrites) {
    const std::vector<std::string> handles = WriteAndOpen(
        R"({"objects": [{"entity": "insert", "block": "ВЛ_ХТ", "points": [[5, 0]], "code": 101, )"
        R"("map": {"ordinate": "", "ins-type": 0}}]})");
    const AcDbObjectId text = Add(new AcDbText(AcGePoint3d(6, 1, 0), L"ХТ-1"));
    // The label's own handle is not filled in: the link is stored on the text itself, and the
    // listing below shows that text's handle.
    LabelInfo link;
    link.SetObjectHandle(Id(handles[0]).handle());
    // Differs from the 1 that GetLableType returns, so the listing shows that the stored type
    // comes from the link.
    link.SetLableType(3);
    link.SetAdditionalDataReal(-0.25);
    link.SetAdditionalDataInt(12);
    link.SetAdditionalDataPoint(AcGePoint3d(4, 5, 6));
    {
        AcDbObjectPointer<AcDbText> label(text, AcDb::kForWrite);
        ASSERT_TRUE(TextLabels().SetLableToXData(label.object(), link, L"WL_CPNT_NOTE"));
    }
    const std::filesystem::path saved = folder / "saved.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const kest::testing::ProgramResult read = Fixture({"labels", saved.string()});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    // One line for the whole drawing, with its keys in alphabetical order, so a single comparison
    // covers each field and also shows that there is no second link.
    EXPECT_EQ(read.output, R"({"handle": ")" +
                               platform::WideToUtf8(AcString(text.handle()).kwszPtr()) +
                               R"(", "int": 12, "key": "WL_CPNT_NOTE", "object": ")" + handles[0] +
                               R"(", "point": [4.0, 5.0, 6.0], "real": -0.25, "type": 3})"
                               "\n");
}

TEST_F(PlanFixtureRead, TheScaleRecordIsTheSessionsScale) {
    // No objects are needed, as the scale belongs to the drawing and not to an entity.
    WriteAndOpen(R"({"scale": 500, "objects": []})");
    EXPECT_EQ(LoadDraft().GetScale(), 500);
}

}  // namespace
