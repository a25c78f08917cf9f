#pragma once
// What a fitting selection test stands on: the bound instructions and a configured sink, a
// rules file of one pipe system written from its kinds' device elements, and a catalogue
// loaded from a cache of the test's tables.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/TempFolder.h"

namespace fitting_testing {

// The pipe system of the tests.
inline const CString kGost = L"А";

class FittingFixture : public testing::Test {
protected:
    FittingFixture() {
        sink.Configure(L"Труба", kGost, L"Труба;[Dн]", L"Труба [Dн]");
        sink.Configure(L"Муфта", L"ГОСТ М", L"Муфта;[D]", L"Муфта");
        sink.Configure(L"Фланец", L"ГОСТ Ф", L"Фланец;[D]", L"Фланец");
        sink.Configure(L"Изоляция", L"Г", L"Изоляция;[Мк]", L"Изоляция");
        platform::ed::clearCommandLine();
    }

    // `kinds`: the elements inside "system", such as "<line>...</line>".
    void WriteRules(const std::string& kinds) {
        std::ofstream(folder / "rules.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tracing><system pipe=\"А\">" << kinds
            << "</system></tracing>\n";
        ASSERT_TRUE(rules.Load(CString(folder.Wide("rules.xml").c_str())));
    }

    void LoadCatalogue(const spec::DevicesMap& devices) {
        const CString cache(folder.Wide("cache.xml").c_str());
        ASSERT_TRUE(spec::SaveCatalogueCache(cache, devices));
        catalogue = std::make_unique<CCatalogue>();
        ASSERT_TRUE(catalogue->Load(CSpecConfigHolder(), cache, nullptr,
                                    CString(folder.Wide("none").c_str()), L"",
                                    CString(folder.Wide("filter.xml").c_str())));
    }

    static std::wstring Printed() { return platform::ed::commandLineText(); }

    kest::testing::TempFolder folder;
    device_testing::BoundInstructions instructions{"instructions/fitting.xml"};
    device_testing::ConfigSink sink;
    tracing::CSystemRulesHolder rules;
    std::unique_ptr<CCatalogue> catalogue = std::make_unique<CCatalogue>();
};

}  // namespace fitting_testing
