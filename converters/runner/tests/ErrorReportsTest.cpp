/*
 * Scripts what a calculation reports, takes the resulting collection and checks the single
 * HydroError that the water or heat reader makes of it. A script line runs "error", code, object
 * id, a whole number, a value and an optional text, and Reported turns such a script into a
 * collection by running a task of the double. ExpectReadings passes each collection to a reader,
 * which returns false once there is a report and true when there is none. The water reader keeps
 * the last report, the heat reader the first, and the heat reader also takes the loaded objects to
 * look up field labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "converters/runner/ComObjects.h"
#include "converters/runner/ErrorReports.h"
#include "converters/runner/tests/ZuluDouble.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace zuluRunner {
namespace {

using ZuluComNetOcx::IZCNErrorsPtr;

struct ReadingCase {
    const char* script;
    const wchar_t* text;
    long id;
};

// The collection a calculation of the double hands back under the script.
class ErrorReports : public ::testing::Test {
protected:
    IZCNErrorsPtr Reported(const std::string& script) {
        // Written before the task exists, so the double finds the script whenever it reads it.
        m_double.Script(script);
        auto task =
            CreateRunning<ZuluComNetOcx::IZCNHydroTaskPtr>(ZuluComNetOcx::CLSID_ZCNHydroTask);
        // No network is put in, since the reports come from the script alone. A water task serves
        // the heat readings too, as both readers take the same collection type.
        task->Execute(1, 1);
        // The task is released on return, so the returned pointer alone keeps the collection for
        // the reader.
        return task->GetErrors();
    }

    // Each case read by `read`, which reports it as a failure of the calculation.
    template <class Read>
    void ExpectReadings(std::span<const ReadingCase> cases, Read read) {
        for (const ReadingCase& c : cases) {
            // A fresh record for each case, so that no text or id can carry over from the case
            // before.
            HydroError error;
            EXPECT_FALSE(read(Reported(c.script), error)) << c.script;
            EXPECT_EQ(error.text, CString(c.text)) << c.script;
            EXPECT_EQ(error.id, c.id) << c.script;
        }
    }

    testing::ZuluDouble m_double;
};

TEST_F(ErrorReports, WaterReadingKeepsTheLastReport) {
    // In the first case objects 11, 12 and 13 each get a report and only that of 13 stays. A value
    // of 1.5 is shown as 1.5000, and code 24 falls to the general text but keeps its id 5. The
    // last case has a text with id -1, so -1 alone does not mean that there was no error.
    const ReadingCase cases[] = {
        {"error 3 11 0 0\nerror 19 12 0 0\nerror 602 13 0 0\n",
         L"Давление на всасе насоса ниже допустимого", 13},
        {"error 7 4 12 0 Узлы сети\n", L"Не выполнен запрос к базе Узлы сети по объектам = 12", 4},
        {"error 9 4 3 0 Base\n", L"Не открылась база Base для объектов 3", 4},
        {"error 604 8 0 1.5\n", L"Недостаточно напора 1.5000 на потребителе", 8},
        {"error 607 2 0 0 сходимость\n", L"Предупреждение расчета потокораспределения сходимость",
         2},
        {"error 24 5 0 0\n", L"Не стандартная ситуация", 5},
        {"error 5 -1 0 0\n", L"Отсутствуют данные по объекту", -1},
    };
    ExpectReadings(cases, ReadHydroErrors);
}

TEST_F(ErrorReports, AnEmptyCollectionClearsTheRecord) {
    // Filled beforehand, so the test fails if the reader merely leaves the record alone instead of
    // setting an empty text and -1.
    HydroError error{L"before", 42};
    EXPECT_TRUE(ReadHydroErrors(Reported(""), error));
    EXPECT_TRUE(error.text.IsEmpty());
    EXPECT_EQ(error.id, -1);
    error = HydroError{L"before", 42};
    EXPECT_TRUE(ReadTermoErrors({}, Reported(""), error));
    EXPECT_TRUE(error.text.IsEmpty());
    EXPECT_EQ(error.id, -1);
}

// The value is a call of its own, made only for the messages that show it.
TEST_F(ErrorReports, TheValueIsAskedForOnlyWhereShown) {
    HydroError error;
    const IZCNErrorsPtr plain = Reported("error 3 1 0 2.5\n");
    // Running the scripted task logs calls as well, so the log is emptied here to hold only those
    // of the reader.
    m_double.ResetLog();
    ReadTermoErrors({}, plain, error);
    EXPECT_EQ(m_double.Log().find(L"GetValue"), std::wstring::npos);
    const IZCNErrorsPtr shown = Reported("error 621 1 0 2.5\n");
    m_double.ResetLog();
    ReadTermoErrors({}, shown, error);
    EXPECT_NE(m_double.Log().find(L"GetValue"), std::wstring::npos);
    EXPECT_EQ(error.text, CString(L"Недостаточно напора на потребителе! Напор = 2.5000"));
}

class HeatReading : public ErrorReports {
protected:
    HeatReading() {
        // The node and the segment share id 7 on purpose: only the choice of the segment gives
        // "Dpod" its label. The fixture owns the objects and the reader only gets the vector.
        m_objects.push_back(std::make_unique<termo::CNode>(7));
        m_objects.push_back(std::make_unique<termo::CTrassSegment>(7));
        m_objects.push_back(std::make_unique<termo::CNode>(9));
    }

    std::vector<std::unique_ptr<CZuluObject>> m_objects;
};

TEST_F(HeatReading, KeepsTheFirstReportAndNamesWrongFieldsByTheirLabels) {
    // With reports on 5 and then 6, the record stays with 5, the reverse of the water rule. The
    // blanks around the text of code 17 belong to the expected message, and 12.34567 is rounded to
    // 12.3457.
    const ReadingCase cases[] = {
        // The last object with the id is a route segment.
        {"error 1 7 0 0 Dpod\n",
         L"Неверное значение поля: Внутpенний диаметp подающего тpубопpовода, м", 7},
        {"error 1 9 0 0 Gpod\n", L"Неверное значение поля: Слив из подающего трубопровода, т/ч", 9},
        // A node has no label of "Dpod"; no object has id 3.
        {"error 1 9 0 0 Dpod\n", L"Неверное значение поля: Dpod", 9},
        {"error 1 3 0 0 Regime\n", L"Неверное значение поля: Regime", 3},
        {"error 2 5 0 0\nerror 3 6 0 0\n", L"Узел имеет неверное количество связей", 5},
        {"error 17 5 0 0 НС-1\n", L" Не найдены данные НС-1 в справочнике по насосу ", 5},
        {"error 802 5 4 0 Dpod\n", L"Не записать результат в базу: у поля Dpod неверный тип 4", 5},
        {"error 625 5 0 12.34567\n",
         L"Расход на систему отопления увеличен по отношению к расчетному и равен 12.3457", 5},
        {"error 632 5 0 0\n", L"Не подобрать сопло элеватора. Ставим максимальный", 5},
        {"error 45 5 0 0\n", L"Не стандартная ситуация", 5},
    };
    // Binds the loaded objects, so that the heat reader fits the two arguments ExpectReadings
    // passes.
    ExpectReadings(cases, [this](IZCNErrorsPtr errors, HydroError& error) {
        return ReadTermoErrors(m_objects, errors, error);
    });
}

TEST_F(ErrorReports, AFailingCollectionRaisesAComError) {
    HydroError error;
    // An empty COM smart pointer raises _com_error by itself when a method is called through it,
    // so no script is needed.
    IZCNErrorsPtr none;
    EXPECT_THROW(ReadHydroErrors(none, error), _com_error);
    EXPECT_THROW(ReadTermoErrors({}, none, error), _com_error);
}

}  // namespace
}  // namespace zuluRunner
