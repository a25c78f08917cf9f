// The plug-in's device register as the specification module reaches it, through the sink the
// plug-in hands over at start-up: keys made from the specification settings, devices stored
// in and read from the drawing, and looked up in the data folder's device catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "bom/construction/DwgCatalog.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginInProcess.h"

namespace {

const CString kPipeGost = L"ГОСТ 10704-91";

// A device of any kind that takes every map and asks the sink for its key, or that has a key
// of its own whatever its parameters.
class TableDevice : public IDevice {
public:
    TableDevice(CString name, CString gost, CString ownKey = CString())
        : m_name(std::move(name)), m_gost(std::move(gost)), m_ownKey(std::move(ownKey)) {}

    void GetInfoMap(ParamMap& info) const override { info = params; }
    bool SetInfoMap(const ParamMap& info) override {
        params = info;
        return true;
    }
    CString GetName() const override { return m_name; }
    bool GetKey(CString& key) const override {
        if (!m_ownKey.IsEmpty()) {
            key = m_ownKey;
            return true;
        }
        INewDeviceNotify* const sink = GetNewDeviceNotify();
        if (sink == nullptr) return false;
        key = sink->GetDeviceKey(m_name, m_gost, const_cast<TableDevice*>(this));
        return !key.IsEmpty();
    }

    ParamMap params;

private:
    CString m_name;
    CString m_gost;
    CString m_ownKey;
};

std::string Cells(const char* tag, std::initializer_list<const char*> texts) {
    std::string cells;
    for (const char* text : texts) cells += std::string("<") + tag + ">" + text + "</" + tag + ">";
    return cells;
}

class DeviceRegister : public warmlinetest::PluginInProcess {
protected:
    void SetUp() override {
        std::filesystem::create_directories(data / "Каталог изделий");
        kest::testing::WriteBytes(
            data / "Спецификация.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products>"
            "<product name=\"Труба\">"
            "<gost name=\"ГОСТ 10704-91\"><key>[Name];[ГОСТ];[Dн]x[S]</key><symbol>Т</symbol>"
            "<file>трубы-б.xls</file><file>трубы-а.xls</file></gost>"
            "<gost name=\"ГОСТ 8732-78\"><key>Труба;ГОСТ 8732-78;бесшовная</key><symbol>Т</symbol>"
            "<file>пустые.xls</file></gost></product>"
            "<product name=\"Арматура\"><gost name=\"ГОСТ 1\"><key>Арматура;ГОСТ 1;[Марка]</key>"
            "<symbol>З</symbol><file>valves.xls</file></gost></product>"
            "</products>\n");
        // The valves are the rows of the specification module's test workbook.
        const std::string pipeHeader =
            "<h>" + Cells("c", {"ГОСТ", "Dн", "S", "Поставщик"}) + "</h>";
        kest::testing::WriteBytes(
            data / "Каталог изделий" / "Изделия.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<cache>"
            "<device name=\"Труба\">" +
                Document("трубы-а.xls", "<list name=\"Трубы\">" + pipeHeader + "<r>" +
                                            Cells("d", {"ГОСТ 10704-91", "57", "3,5", "а"}) +
                                            "</r></list>") +
                Document("трубы-б.xls",
                         "<list name=\"Трубы\">" + pipeHeader + "<r>" +
                             Cells("d", {"ГОСТ 10704-91", "76", "4", "б"}) + "</r><r>" +
                             Cells("d", {"ГОСТ 10704-91", "57", "3,5", "б"}) + "</r></list>") +
                Document("пустые.xls", "<list name=\"Пустые\"><h/><r/></list>") +
                "</device><device name=\"Арматура\">" +
                Document("valves.xls",
                         "<list name=\"Задвижки\"><h>" +
                             Cells("c", {"Марка", "Dn", "Длина", "Масса"}) + "</h><r>" +
                             Cells("d", {"30с41нж", "10", "2.5", "7"}) + "</r><r>" +
                             Cells("d", {"Кран  ", "200", "0.125", "55.75"}) + "</r></list>") +
                "</device></cache>\n");
        PluginInProcess::SetUp();
        sink = GetNewDeviceNotify();
        ASSERT_NE(sink, nullptr);
    }

    std::string Document(const std::string& file, const std::string& lists) const {
        return "<file check=\"\" path=\"" + data.string() + "\\Каталог изделий\\" + file +
               "\"><table>" + lists + "</table></file>";
    }

    void OpenDrawing() { Open(Drawing("план.dwg")); }

    // What the working drawing holds, read afresh.
    static CDwgCatalog::DeviceMap DrawingDevices() {
        CDwgCatalog catalog;
        catalog.Load();
        return catalog.GetDevices();
    }

    static tracing::PipeInfo Pipe(const CString& outer, const CString& wall) {
        tracing::PipeInfo pipe;
        EXPECT_TRUE(pipe.SetInfoMap({{L"ГОСТ", kPipeGost}, {L"Dн", outer}, {L"S", wall}}));
        return pipe;
    }

    INewDeviceNotify* sink = nullptr;
};

TEST_F(DeviceRegister, KeysComeFromTheKindsTemplateUnderItsStandard) {
    tracing::PipeInfo pipe = Pipe(L"57", L"3,5");
    CString key;
    ASSERT_TRUE(pipe.GetKey(key));
    EXPECT_EQ(key, L"Труба;ГОСТ 10704-91;57x3,5");

    struct Case {
        const wchar_t* kind;
        const wchar_t* gost;
        ParamMap params;
        const wchar_t* key;
    };
    const Case cases[] = {
        {L"Арматура", L"ГОСТ 1", {{L"Марка", L"30с41нж"}}, L"Арматура;ГОСТ 1;30с41нж"},
        // A field the device lacks.
        {L"Арматура", L"ГОСТ 1", {{L"Dn", L"10"}}, L""},
        // No record for the kind, or for the kind under that standard.
        {L"Отвод", L"ГОСТ 1", {{L"Марка", L"30с41нж"}}, L""},
        {L"Арматура", L"ГОСТ 2", {{L"Марка", L"30с41нж"}}, L""},
    };
    for (const Case& c : cases) {
        TableDevice device(c.kind, c.gost);
        device.params = c.params;
        EXPECT_EQ(sink->GetDeviceKey(c.kind, c.gost, &device), c.key) << c.kind << L" " << c.gost;
    }
    EXPECT_TRUE(sink->GetDeviceKey(L"Арматура", L"ГОСТ 1", nullptr).IsEmpty());
    ASSERT_NE(sink->GetSpecConfigHolder(), nullptr);
    EXPECT_TRUE(sink->GetSpecConfigHolder()->GetConfigMap().count(L"Труба") != 0);
}

TEST_F(DeviceRegister, AKeyInTheDrawingIsAnsweredFromItWithoutTheCatalogue) {
    OpenDrawing();
    // The catalogue has no such pipe; the drawing's entry is all there is.
    tracing::PipeInfo stored = Pipe(L"99", L"9");
    const CString key = L"Труба;ГОСТ 10704-91;99x9";
    ParamMap storedMap;
    stored.GetInfoMap(storedMap);
    storedMap[L"Поставщик"] = L"чертеж";
    ASSERT_TRUE(stored.SetInfoMap(storedMap));
    ASSERT_TRUE(sink->AddDevice(key, &stored));

    TableDevice found(L"Труба", kPipeGost);
    ASSERT_TRUE(sink->GetDevice(key, &found));
    EXPECT_EQ(found.params[L"Поставщик"], L"чертеж");
    EXPECT_EQ(DrawingDevices().count(key), 1u);
}

TEST_F(DeviceRegister, ACatalogueDeviceIsStoredInTheDrawingAndAnsweredFromItNextTime) {
    OpenDrawing();
    const CString key = L"Труба;ГОСТ 10704-91;57x3,5";
    ASSERT_TRUE(DrawingDevices().empty());
    tracing::PipeInfo pipe;
    ASSERT_TRUE(sink->GetDevice(key, &pipe));
    ParamMap values;
    pipe.GetInfoMap(values);
    // Both catalogues hold the pipe: the one first in sort order gives it.
    EXPECT_EQ(values[L"Поставщик"], L"а");
    // The pipe record completed the row with its display entries.
    EXPECT_EQ(values.count(L"D, мм"), 1u);

    const CDwgCatalog::DeviceMap drawing = DrawingDevices();
    ASSERT_EQ(drawing.count(key), 1u);
    EXPECT_EQ(drawing.at(key).at(L"Поставщик"), L"а");

    // Answered from the drawing now, even if its entry there differs from the catalogue.
    ParamMap changed = values;
    changed[L"Поставщик"] = L"в чертеже";
    TableDevice edited(L"Труба", kPipeGost);
    edited.params = changed;
    ASSERT_TRUE(sink->AddDevice(key, &edited));
    TableDevice again(L"Труба", kPipeGost);
    ASSERT_TRUE(sink->GetDevice(key, &again));
    EXPECT_EQ(again.params[L"Поставщик"], L"в чертеже");
}

TEST_F(DeviceRegister, LookupsThatFindNothingGiveFalseAndStoreNothing) {
    OpenDrawing();
    // Each device but the one looking for a missing row gives the requested key on any
    // parameters, so that only the register can tell the key from the row.
    struct Case {
        const wchar_t* what;
        const wchar_t* deviceKind;
        bool ownKey;
        const wchar_t* key;
    };
    const Case cases[] = {
        {L"one part", L"Труба", true, L"Труба"},
        {L"one part after empty ones", L"Труба", true, L";;Труба;"},
        {L"another kind than the device's", L"Арматура", true, L"Труба;ГОСТ 10704-91;57x3,5"},
        {L"a standard without catalogues", L"Труба", true, L"Труба;ГОСТ 1;57x3,5"},
        {L"no matching row", L"Труба", false, L"Труба;ГОСТ 10704-91;89x4"},
        // Its only row is empty: the device would take it, the pipe record refuses it.
        {L"a row the pipe record refuses", L"Труба", true, L"Труба;ГОСТ 8732-78;бесшовная"},
        {L"an empty key", L"Труба", false, L""},
    };
    for (const Case& c : cases) {
        TableDevice device(c.deviceKind, kPipeGost, c.ownKey ? c.key : L"");
        EXPECT_FALSE(sink->GetDevice(c.key, &device)) << c.what;
    }
    EXPECT_FALSE(sink->GetDevice(L"Труба;ГОСТ 10704-91;57x3,5", nullptr));
    EXPECT_TRUE(DrawingDevices().empty());
}

TEST_F(DeviceRegister, AKindOtherThanThePipeIsFoundWithoutThePipeRecord) {
    OpenDrawing();
    TableDevice valve(L"Арматура", L"ГОСТ 1");
    ASSERT_TRUE(sink->GetDevice(L"Арматура;ГОСТ 1;Кран  ", &valve));
    EXPECT_EQ(valve.params[L"Dn"], L"200");
    EXPECT_EQ(valve.params.count(L"D, мм"), 0u);
    EXPECT_EQ(DrawingDevices().count(L"Арматура;ГОСТ 1;Кран  "), 1u);
}

TEST_F(DeviceRegister, WithoutACurrentSessionNothingIsStoredOrFound) {
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
    tracing::PipeInfo pipe = Pipe(L"57", L"3,5");
    EXPECT_FALSE(sink->AddDevice(L"Труба;ГОСТ 10704-91;57x3,5", &pipe));
    EXPECT_FALSE(sink->GetDevice(L"Труба;ГОСТ 10704-91;57x3,5", &pipe));
    // Keys need no drawing.
    CString key;
    EXPECT_TRUE(pipe.GetKey(key));
}

TEST_F(DeviceRegister, AStoreNeedsADeviceAndAKey) {
    OpenDrawing();
    tracing::PipeInfo pipe = Pipe(L"57", L"3,5");
    EXPECT_FALSE(sink->AddDevice(L"", &pipe));
    EXPECT_FALSE(sink->AddDevice(L"Труба;ГОСТ 10704-91;57x3,5", nullptr));
    EXPECT_TRUE(DrawingDevices().empty());
}

TEST_F(DeviceRegister, TheSinkIsTakenBackAtUnload) {
    app.reset();
    acrxUnloadModule(module.c_str());
    EXPECT_EQ(GetNewDeviceNotify(), nullptr);
}

}  // namespace
