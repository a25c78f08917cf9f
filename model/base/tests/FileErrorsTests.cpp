/*
 * Runs each kind of XML file the model reads through the same set of faults and checks that a
 * refused load changes nothing and names the file. A Probe hides the differences between the
 * holders: it loads a path, renders what it holds as text and gives the last error. Kinds and
 * faults are two tables that GoogleTest combines, so a new row in either is tested against the
 * whole of the other. Two single tests add the message for a wrong root element and failed saves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>

#include "model/base/BaseModelArchiver.h"
#include "model/base/BaseModelConfig.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// One file kind as the tests see it: a holder that loads it, tells what it
// holds and why its last load failed.
class Probe {
public:
    // Probes are owned through pointers to this base, so deleting one must reach the derived
    // destructor.
    virtual ~Probe() = default;
    virtual bool Load(const std::wstring& path) = 0;
    // The text has no meaning of its own. It is compared with that of the same probe before the
    // bad load, so it needs to be repeatable and to change with the content.
    virtual std::string State() = 0;
    virtual CString Error() const = 0;
};

// Adapts a holder that has Load(path) and GetError. How its content becomes text is passed in,
// because some kinds can be saved and others have to be listed.
template <class Holder>
class HolderProbe : public Probe {
public:
    explicit HolderProbe(std::function<std::string(Holder&)> state) : m_state(std::move(state)) {}
    bool Load(const std::wstring& path) override { return m_holder.Load(path.c_str()); }
    std::string State() override { return m_state(m_holder); }
    CString Error() const override { return m_holder.GetError(); }

private:
    Holder m_holder;
    std::function<std::string(Holder&)> m_state;
};

// The model needs its own probe because its archiver takes path and model at construction and its
// Load has no argument. The model outlives the archivers, so a second load meets what the first
// one left.
class ModelProbe : public Probe {
public:
    bool Load(const std::wstring& path) override {
        CBaseModelArchiver archiver(path.c_str(), m_model);
        const bool loaded = archiver.Load();
        // The archiver goes away at the end of this call, so its error is kept for Error().
        m_error = archiver.GetError();
        return loaded;
    }
    std::string State() override {
        TempFolder folder;
        const std::wstring path = Wide(folder / "state.xml");
        CBaseModelArchiver(path.c_str(), m_model).Save();
        return ReadBytes(folder / "state.xml");
    }
    CString Error() const override { return m_error; }

private:
    // m_model is built on m_config, which must therefore be declared first.
    BaseModelConfig m_config;
    CBaseModel m_model{m_config};
    CString m_error;
};

// What a holder with a writer holds: the file it writes.
template <class Holder>
std::string Written(Holder& holder) {
    TempFolder folder;
    holder.Save(Wide(folder / "state.xml").c_str());
    return ReadBytes(folder / "state.xml");
}

struct Kind {
    const char* name;
    const char* golden;
    // Makes a fresh holder for each case, so that no case sees what another one loaded.
    std::function<std::unique_ptr<Probe>()> make;
};

template <class Holder>
Kind Writable(const char* name, const char* golden) {
    return {name, golden, [] { return std::make_unique<HolderProbe<Holder>>(&Written<Holder>); }};
}

// The function pointer is captured by value, since the lambda is called long after this function
// has returned.
template <class Holder>
Kind ReadOnly(const char* name, const char* golden, std::string (*state)(Holder&)) {
    return {name, golden, [state] { return std::make_unique<HolderProbe<Holder>>(state); }};
}

// Each scheme adds its number, path and a sign for closed or not: number 2 with path a.png,
// closed, gives "2a.png+".
std::string SchemesState(CIncludingSchemeHolder& holder) {
    std::string state;
    for (const auto& [num, scheme] : holder.GetIncludingSchemes())
        state += std::to_string(num) + Narrow(scheme.GetPath()) + (scheme.IsClosed() ? "+" : "-");
    return state;
}

std::string HeatStreamState(CMaxHeatStreamHolder& holder) {
    std::string state;
    for (const auto& [type, levels] : holder.GetMaxHeatStreamTable())
        for (const auto& [least, flows] : levels)
            for (const auto& [t, value] : flows)
                state += Narrow(type) + std::to_string(least) + std::to_string(t) +
                         std::to_string(value) + ";";
    return state;
}

std::string WaterState(CWaterConsumptionHolder& holder) {
    std::string state;
    for (const auto& [kind, norm] : holder.GetConsumptionMap())
        state += Narrow(kind) + std::to_string(norm.m_QHhru) + ";";
    return state;
}

// Folds the tables into one sum, row keys included, so that an added or lost row shows as well as
// a changed coefficient.
std::string AlphaState(CAlphaCoefValHolder& holder) {
    double sum = std::accumulate(holder.GetPVec().begin(), holder.GetPVec().end(), 0.0);
    for (const auto& [n, row] : holder.GetCoefValNLess200())
        sum += n + std::accumulate(row.begin(), row.end(), 0.0);
    for (const auto& [np, a] : holder.GetCoefValNMore200()) sum += np + a;
    return std::to_string(sum);
}

const Kind kKinds[] = {
    Writable<CAgentPropTemplateHolder>("Substances", "substances.xml"),
    Writable<CNetTemplateHolder>("Nets", "nets.xml"),
    Writable<CSystemTemplateHolder>("Systems", "systems.xml"),
    ReadOnly<CIncludingSchemeHolder>("Schemes", "schemes.xml", &SchemesState),
    ReadOnly<CMaxHeatStreamHolder>("HeatStream", "max-heat-stream.xml", &HeatStreamState),
    ReadOnly<CWaterConsumptionHolder>("WaterUse", "water-consumption.xml", &WaterState),
    ReadOnly<CAlphaCoefValHolder>("Coefficients", "coef.xml", &AlphaState),
    {"Model", "model.xml", [] { return std::make_unique<ModelProbe>(); }},
};

// A bad file, made from the kind's good one; none stands for no file at all.
struct Fault {
    const char* name;
    // No bytes at all and an empty string are different results: the first leaves the file
    // uncreated, the second creates one of length 0.
    std::optional<std::string> (*make)(const std::string& good);
};

const Fault kFaults[] = {
    {"Missing", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }},
    {"Empty", [](const std::string&) -> std::optional<std::string> { return ""; }},
    {"Truncated",
     [](const std::string& good) -> std::optional<std::string> {
         // Cuts in the middle of the data: of 1000 bytes the first 500 stay. Entries read before
         // the cut must not reach the holder.
         return good.substr(0, good.size() / 2);
     }},
    {"WithoutItsLastLine",
     [](const std::string& good) -> std::optional<std::string> {
         // Drops everything from the last end tag on. All entries before it are complete, so a
         // reader that stored them as it went would be caught here.
         return good.substr(0, good.rfind("</"));
     }},
    {"Malformed",
     [](const std::string& good) -> std::optional<std::string> {
         std::string bad = good;
         // Puts a letter into the name of the last end tag, turning </nets> into </xnets>, so that
         // it no longer matches its start tag.
         bad.insert(bad.rfind("</") + 2, "x");
         return bad;
     }},
    {"NotXml", [](const std::string&) -> std::optional<std::string> { return "ver=1\n"; }},
    {"OfAnotherKind",
     [](const std::string&) -> std::optional<std::string> {
         // Well-formed, but with a root element that belongs to none of the kinds, so the refusal
         // has to come from the check of the root and not from the XML reader.
         return kDeclaration + "<other ver=\"1\">\r\n<x/>\r\n</other>\r\n";
     }},
};

// GoogleTest finds these by argument type and prints the name for a failed case; without them it
// would dump the bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class BadFiles : public testing::TestWithParam<std::tuple<Kind, Fault>> {};

// The good file is loaded first so that there is content to lose. The state after the failed load
// must equal the one before, and the error must name the bad file.
TEST_P(BadFiles, AreRefusedAndLeaveWhatWasLoaded) {
    const auto& [kind, fault] = GetParam();
    std::unique_ptr<Probe> probe = kind.make();
    ASSERT_TRUE(probe->Load(Wide(DataFile(kind.golden)))) << probe->Error();
    const std::string before = probe->State();
    TempFolder folder;
    const std::filesystem::path bad = folder / "bad.xml";
    // For a missing file nothing is written, so the path leads to no file.
    if (const std::optional<std::string> bytes = fault.make(ReadBytes(DataFile(kind.golden))))
        WriteBytes(bad, *bytes);
    EXPECT_FALSE(probe->Load(Wide(bad)));
    EXPECT_EQ(probe->State(), before);
    EXPECT_NE(probe->Error().Find(L"bad.xml"), -1) << probe->Error();
}

// Joins the two names, as in NetsTruncated. GoogleTest accepts letters, digits and underscores
// here and needs each name to be unique, so the names in both tables must keep to that.
std::string CaseName(const testing::TestParamInfo<BadFiles::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

// Eight kinds times seven faults give 56 cases.
INSTANTIATE_TEST_SUITE_P(EveryKind, BadFiles,
                         testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(kFaults)),
                         CaseName);

TEST(BadFile, OfAnotherKindNamesBothRoots) {
    CNetTemplateHolder holder;
    EXPECT_FALSE(holder.Load(Wide(DataFile("systems.xml")).c_str()));
    EXPECT_NE(holder.GetError().Find(L"the root element is <systems>, not <nets>"), -1)
        << holder.GetError();
}

TEST(BadFile, AFailedSaveIsReportedAndChangesNothing) {
    TempFolder folder;
    // The folder in the path is never created, so opening the file for writing fails.
    const std::wstring path = Wide(folder / "no folder" / "s.xml");
    CSystemTemplateHolder holder;
    ASSERT_TRUE(holder.Load(Wide(DataFile("systems.xml")).c_str()));
    EXPECT_FALSE(holder.Save(path.c_str()));
    EXPECT_NE(holder.GetError().Find(L"no folder"), -1) << holder.GetError();
    // A failed save must not cost the holder its content: the two systems loaded above are still
    // there.
    EXPECT_EQ(holder.Get().size(), 2u);
    BaseModelConfig config;
    CBaseModel model(config);
    CBaseModelArchiver archiver(path.c_str(), model);
    EXPECT_FALSE(archiver.Save());
    EXPECT_FALSE(archiver.GetError().IsEmpty());
}

}  // namespace
