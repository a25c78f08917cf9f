#include "converters/runner/ErrorReports.h"

#include "converters/runner/ErrorTexts.h"
#include "converters/zulu/termo/FieldLabels.h"

namespace zuluRunner {

namespace {

using ZuluComNetOcx::IZCNErrorPtr;

constexpr long kWrongFieldValue = 1;

// The value is asked for only by the messages that show it.
CString Message(const ErrorText& entry, IZCNErrorPtr report, const CString& name, long number) {
    CString text;
    switch (entry.fill) {
        case ErrorFill::None:
            return entry.text;
        case ErrorFill::Name:
            text.Format(entry.text, name.GetString());
            break;
        case ErrorFill::NameNumber:
            text.Format(entry.text, name.GetString(), number);
            break;
        case ErrorFill::Value:
            text.Format(entry.text, report->GetValue());
            break;
    }
    return text;
}

CString NameOf(IZCNErrorPtr report) {
    CString name;
    name.Format(L"%s", report->GetName().GetString());
    return name;
}

bool Empty(ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error, long& count) {
    count = errors->GetCount();
    if (count != 0) return false;
    error = HydroError{};
    return true;
}

// The type of the last object with the id; 0 when none has it.
int TypeOf(const std::vector<std::unique_ptr<CZuluObject>>& objects, long id) {
    int type = 0;
    for (const auto& object : objects)
        if (object->GetId() == id) type = static_cast<int>(object->GetObjType());
    return type;
}

}  // namespace

bool ReadHydroErrors(ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error) {
    long count = 0;
    if (Empty(errors, error, count)) return true;
    for (long index = 0; index < count; ++index) {
        const IZCNErrorPtr report = errors->GetItem(index);
        const long code = report->GetCode();
        const CString name = NameOf(report);
        const long number = report->GetNumber();
        error.id = report->GetElemId();
        error.text = Message(WaterErrorText(code), report, name, number);
    }
    return false;
}

bool ReadTermoErrors(const std::vector<std::unique_ptr<CZuluObject>>& objects,
                     ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error) {
    long count = 0;
    if (Empty(errors, error, count)) return true;
    const IZCNErrorPtr report = errors->GetItem(0);
    const long code = report->GetCode();
    CString name = NameOf(report);
    const long number = report->GetNumber();
    error.id = report->GetElemId();
    if (code == kWrongFieldValue) {
        CStringRecord labels;
        GetTermoFieldLabels(TypeOf(objects, error.id), labels);
        if (const auto label = labels.find(name); label != labels.end()) name = label->second;
    }
    error.text = Message(HeatErrorText(code), report, name, number);
    return false;
}

}  // namespace zuluRunner
