/*
 * Loads the example data folder into one configuration and model, then checks that the files agree
 * with each other and with the code. The fixture reads the seven configuration files and then the
 * model before each test. The tests compare saved files with the originals, follow names and ids
 * from one file to another, and recalculate the loads stored in the model. A failure may therefore
 * come from edited example data as well as from changed code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/base/BaseModelArchiver.h"
#include "model/base/BaseModelConfig.h"
#include "model/base/CalculationLoads.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The data folder as the plug-in loads it at start-up.
const char* const kSystems = "Системы.xml";
const char* const kSubstances = "Теплоносители.xml";
const char* const kNets = "Сети.xml";
const char* const kWaterUse = "Нормы расхода воды потребителями.xml";
const char* const kCoefficients = "Значения коэфициентов.xml";
const char* const kHeatStream = "Максимальный тепловой поток.xml";
const char* const kSchemes = "Схемы подключения потребителей/Схемы подключения.xml";
const char* const kModel = "Модель.xml";

// The names are UTF-8 text with Cyrillic letters; ExampleFile converts them to a path, and Wide
// gives the form that the Load methods take.
std::wstring Example(const char* name) { return Wide(ExampleFile(name)); }

class ExampleData : public testing::Test {
protected:
    // A failed ASSERT here ends the set-up, and GoogleTest then skips the test body, so no test
    // runs on half-loaded data. The holder's own error text is added to the message.
    void SetUp() override {
        BaseModelConfig& c = config;
        ASSERT_TRUE(c.m_SystemTemplates.Load(Example(kSystems).c_str()))
            << c.m_SystemTemplates.GetError();
        ASSERT_TRUE(c.m_AgentPropTemplates.Load(Example(kSubstances).c_str()))
            << c.m_AgentPropTemplates.GetError();
        ASSERT_TRUE(c.m_NetTemplates.Load(Example(kNets).c_str())) << c.m_NetTemplates.GetError();
        ASSERT_TRUE(c.m_WaterConsumption.Load(Example(kWaterUse).c_str()))
            << c.m_WaterConsumption.GetError();
        ASSERT_TRUE(c.m_AlphaCoefVal.Load(Example(kCoefficients).c_str()))
            << c.m_AlphaCoefVal.GetError();
        ASSERT_TRUE(c.m_MaxHeatStream.Load(Example(kHeatStream).c_str()))
            << c.m_MaxHeatStream.GetError();
        ASSERT_TRUE(c.m_IncludingSchemes.Load(Example(kSchemes).c_str()))
            << c.m_IncludingSchemes.GetError();
        CBaseModelArchiver archiver(modelPath.c_str(), model);
        ASSERT_TRUE(archiver.Load()) << archiver.GetError();
    }

    // Writes the holder to a temporary folder and compares bytes, not content, so that line ends,
    // attribute order and number formats count too. If saving fails, ASSERT leaves this helper
    // alone and the calling test goes on to its next file.
    template <class Holder>
    void ExpectSavedAsIs(Holder& holder, const char* name) {
        TempFolder folder;
        ASSERT_TRUE(holder.Save(Wide(folder / "saved.xml").c_str())) << holder.GetError();
        EXPECT_EQ(ReadBytes(folder / "saved.xml"), ReadBytes(ExampleFile(name))) << name;
    }

    // Initialised from top to bottom: model is built on config and must come after it.
    BaseModelConfig config;
    const std::wstring modelPath = Example(kModel);
    CBaseModel model{config};
};

// The files are read by xmllint here, so leniency in the program's own reader cannot hide a
// malformed file.
TEST_F(ExampleData, EveryFileIsWellFormedForAnotherReader) {
    for (const char* name :
         {kSystems, kSubstances, kNets, kWaterUse, kCoefficients, kHeatStream, kSchemes, kModel})
        EXPECT_TRUE(XmllintAccepts(ExampleFile(name)));
}

TEST_F(ExampleData, WritableFilesAreSavedByteForByte) {
    ExpectSavedAsIs(config.m_SystemTemplates, kSystems);
    ExpectSavedAsIs(config.m_AgentPropTemplates, kSubstances);
    ExpectSavedAsIs(config.m_NetTemplates, kNets);
    TempFolder folder;
    const std::wstring saved = Wide(folder / "saved.xml");
    ASSERT_TRUE(CBaseModelArchiver(saved.c_str(), model).Save());
    EXPECT_EQ(ReadBytes(folder / "saved.xml"), ReadBytes(ExampleFile(kModel)));
}

// Templates refer to each other by text, not by id, so a misspelt marking or carrier name would
// load without complaint and fail later, when an entry is added from the template.
TEST_F(ExampleData, TemplatesReferToEachOther) {
    for (const auto& [name, systemTemplate] : config.m_SystemTemplates.Get()) {
        for (const std::wstring& marking : systemTemplate.GetNets())
            EXPECT_NE(config.m_NetTemplates.GetTemplateByMarking(marking), nullptr);
    }
    for (const CNetTemplate& net : config.m_NetTemplates.Get()) {
        AgentPropTemplate carrier;
        EXPECT_TRUE(config.m_AgentPropTemplates.GetTemplateByName(net.GetAgent(), carrier));
        // The pair name has to lead to a net template if the net is marked as one of a pair;
        // otherwise it is not looked at.
        if (net.GetFlags().m_Pair) {
            EXPECT_NE(config.m_NetTemplates.GetTemplateByMarking(net.GetFlags().m_PairName),
                      nullptr);
        }
    }
}

TEST_F(ExampleData, TheModelsLinksLeadToEntries) {
    // The loops below pass without checking anything when a table is empty, so the model must at
    // least have consumers.
    ASSERT_FALSE(model.GetConsumerTable().empty());
    for (const CSystem& system : model.GetSystemsTable()) {
        EXPECT_NE(config.m_SystemTemplates.GetTemplateByName(system.GetName()), nullptr);
        for (const LONG net : system.GetNets()) EXPECT_NE(model.GetNetById(net), nullptr);
    }
    for (const CNet& net : model.GetNetTable()) {
        const CAgentProp* prop = model.GetAgentPropByAgentId(net.GetAgentId());
        ASSERT_NE(prop, nullptr) << Narrow(net.GetMarking().c_str());
        // A table without rows gives a density of 0, which the lower bound catches. The bounds
        // also catch a net temperature so far outside the rows that the extended line gives an
        // absurd figure.
        const double density = prop->GetDensity(net.GetProjectionTemperature());
        EXPECT_GT(density, 850);
        EXPECT_LT(density, 1100);
    }
    for (const CSource& source : model.GetSourceTable()) {
        for (const LONG system : source.GetSystems())
            EXPECT_NE(model.GetSystemById(system), nullptr);
    }
    const auto& schemes = config.m_IncludingSchemes.GetIncludingSchemes();
    for (const CConsumer& consumer : model.GetConsumerTable()) {
        // The map is searched directly because GetConsumption answers an unknown kind with an
        // empty norm, which would hide a misspelt one.
        EXPECT_TRUE(
            config.m_WaterConsumption.GetConsumptionMap().contains(consumer.GetInfo().GetType()));
        for (const auto& [systemId, loads] : consumer.GetSystemsPropMap()) {
            EXPECT_NE(model.GetSystemById(systemId), nullptr);
            EXPECT_TRUE(schemes.contains(loads.m_Scheme));
        }
    }
}

// Recalculates the loads of each consumer and system and expects the stored ones to within 1e-6. A
// change of the calculation or of the coefficients therefore needs a matching change of the
// example model.
TEST_F(ExampleData, TheModelsLoadsAreThoseTheCalculationGives) {
    const CCalculationLoads calculation(config.m_AlphaCoefVal);
    for (const CConsumer& stored : model.GetConsumerTable()) {
        for (const auto& [systemId, loads] : stored.GetSystemsPropMap()) {
            // The calculation writes its results into the consumer it is given. Working on a copy
            // leaves the stored loads intact for the comparison.
            CConsumer consumer = stored;
            const std::wstring& system = model.GetSystemById(systemId)->GetName();
            // The system's name chooses the calculation: Отопление gets heating and ventilation,
            // and whatever has another name is taken for hot water. A further kind of system in
            // the example model would need a branch of its own.
            if (system == L"Отопление") {
                ASSERT_TRUE(calculation.CalculateHeat(consumer, systemId));
                ASSERT_TRUE(calculation.CalculateVenting(consumer, systemId));
                EXPECT_NEAR(consumer.EditSystemProp(systemId)->m_HeatLoad, loads.m_HeatLoad, 1e-6);
                EXPECT_NEAR(consumer.EditSystemProp(systemId)->m_VentLoad, loads.m_VentLoad, 1e-6);
                // Equal zeros would satisfy the comparison above, so the stored load must also be
                // positive.
                EXPECT_GT(loads.m_HeatLoad, 0);
            } else {
                // The stored hot-water loads have to come from the same three arguments, 55, 5 and
                // 5, to match.
                ASSERT_TRUE(calculation.CalculateHotWater(consumer, systemId, 55, 5, 5));
                EXPECT_NEAR(consumer.EditSystemProp(systemId)->m_HotWaterLoad, loads.m_HotWaterLoad,
                            1e-6);
                EXPECT_GT(loads.m_HotWaterLoad, 0);
            }
        }
    }
}

// A positive figure shows that the key was really found: an unknown water-use kind would give a
// norm full of zeros.
TEST_F(ExampleData, ReferenceTablesAnswer) {
    EXPECT_GT(config.m_MaxHeatStream.GetMaxHeatStream(5, L"Жилые здания", -25), 0);
    EXPECT_GT(config.m_WaterConsumption.GetConsumption(L"Жилые дома с ваннами и душами").m_QHhru,
              0);
    EXPECT_FALSE(config.m_AlphaCoefVal.GetCoefValNLess200().empty());
    EXPECT_FALSE(config.m_AlphaCoefVal.GetCoefValNMore200().empty());
    EXPECT_EQ(config.m_IncludingSchemes.GetIncludingSchemes().size(), 4u);
}

}  // namespace
