#include <gtest/gtest.h>

#include "bom/construction/operations/OperationBase.h"
#include "bom/tests/construction/operations/OperationRun.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"

namespace {

// Moves the start of the target line to its child "at", gives it the settings of the
// entity its optional child "entity" names (fresh ones without), then applies an "opt".
class ProbeOperation : public COperationXXX {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>&, const CEntOptItem* settings,
                 CInstructionContext& context) override {
        auto* line = TargetAs<AcDbLine>(entry, context);
        if (line == nullptr) return false;
        AcGePoint3d start;
        if (!ReadPoints3d(markup, {{L"at", &start}}, context)) return false;
        line->setStartPoint(start);
        CDeviceOpt options;
        if (markup.FindElem(L"entity")) {
            const auto named = FindNamed(markup, entities, context);
            if (named == entities.end() || !RequireTarget(named->second, context)) return false;
            options = LoadedSettings(named->second.get());
        }
        return ApplyOpt(markup, line, options, DeviceLayer(settings), context);
    }
};

class OperationBase : public OperationRun {
protected:
    OperationBase() {
        auto circle = std::make_unique<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
        CDeviceOpt made;
        made.layer = L"0";
        made.color = 5;
        made.ApplyOptions(circle.get());
        entities[L"c"] = std::move(circle);
        entities[L"l"] = std::make_unique<AcDbLine>(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
        entities[L"empty"];
    }

    const AcDbLine& line() const { return *AcDbLine::cast(entities.at(L"l").get()); }

    ProbeOperation probe;
    CStepRegistration<CConstructOperation> registration{ConstructOperations(), L"test-probe",
                                                        probe};
};

TEST_F(OperationBase, IsFoundByItsStatementTypeWhileRegistered) {
    EXPECT_EQ(ConstructOperations().count(L"test-probe"), 1U);
    {
        ProbeOperation other;
        const CStepRegistration<CConstructOperation> second{ConstructOperations(), L"test-other",
                                                            other};
        EXPECT_EQ(ConstructOperations().at(L"test-other"), &other);
    }
    EXPECT_EQ(ConstructOperations().count(L"test-other"), 0U);
}

TEST_F(OperationBase, TakesTheSettingsOfTheNamedEntityAndReadsItsParameters) {
    EXPECT_TRUE(execute(L"test-probe", L"l", L"<at x=\"[w]/8\" y=\"h\"/><entity name=\"c\"/>"));
    EXPECT_EQ(line().colorIndex(), 5);
    EXPECT_DOUBLE_EQ(line().startPoint().x, 5.0);
    EXPECT_DOUBLE_EQ(line().startPoint().y, 7.5);
}

TEST_F(OperationBase, ALayerPlaceholderBecomesTheDeviceLayer) {
    CDeviceOpt device;
    device.layer = L"ОБОРУДОВАНИЕ";
    EXPECT_TRUE(execute(L"test-probe", L"l", L"<at/>", &device));
    EXPECT_EQ(CString(line().layer().kwszPtr()), CString(L"ОБОРУДОВАНИЕ"));
    EXPECT_TRUE(execute(L"test-probe", L"l",
                        L"<at/><opt><layer name=\"ОСИ\"/><line-color c=\"3\"/></opt>", &device));
    EXPECT_EQ(CString(line().layer().kwszPtr()), CString(L"ОСИ"));
    EXPECT_EQ(line().colorIndex(), 3);
}

// The names in "opt" are taken as written by operations; the creators evaluate them.
TEST_F(OperationBase, TakesTheNamesOfItsSettingsAsWritten) {
    CMarkup markup;
    ASSERT_TRUE(
        markup.SetDoc(L"<opt><layer name=\"Л_spi_[w]\"/><line-type t=\"Т_spi_[w]\"/>"
                      L"<line-type-path p=\"[h]\"/><line-scale s=\"[w]/8\"/>"
                      L"<material m=\"М_spi_[w]\"/></opt>"));
    ASSERT_TRUE(markup.FindElem(L"opt"));
    probe.SetValues(&values);
    CDeviceOpt options;
    ASSERT_TRUE(probe.ReadOpt(markup, options));
    EXPECT_EQ(options.layer, CString(L"Л40"));
    EXPECT_EQ(options.linetype, CString(L"Т_spi_[w]"));
    EXPECT_EQ(options.linetypeFile, CString(L"[h]"));
    EXPECT_DOUBLE_EQ(options.linetypeScale, 5.0);
    EXPECT_TRUE(options.materialByName);
    EXPECT_EQ(options.materialName, CString(L"М_spi_[w]"));
}

class OperationRefusals : public OperationBase,
                          public testing::WithParamInterface<OperationRefusal> {};

TEST_P(OperationRefusals, SayWhy) { expectRefused(L"test-probe", GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, OperationRefusals,
    testing::Values(OperationRefusal{L"none", L"<at/>", 64, L"Ошибка памяти"},
                    OperationRefusal{L"c", L"<at/>", 64, L"Ошибка памяти"},
                    OperationRefusal{L"l", L"<start/>", 2, L"at/Тэг не найден"},
                    OperationRefusal{L"l", L"<at/><entity name=\"x\"/>", 8,
                                     L"entity x/Имя не найдено"},
                    OperationRefusal{L"l", L"<at/><entity name=\"[nothing]\"/>", 8,
                                     L"entity [nothing]/Имя не найдено"},
                    OperationRefusal{L"l", L"<at/><entity name=\"empty\"/>", 64, L"Ошибка памяти"},
                    OperationRefusal{L"l", L"<at/><opt><layer name=\"\"/></opt>", 0x1000,
                                     L"Ошибка чтения графических настроек"}));

}  // namespace
