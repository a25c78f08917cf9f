/*
 * Turns one field into record text and back, after checking that the form of its key suits the
 * type of the member.
 */
#include "converters/zulu/hydro/RecordValues.h"

#include "converters/zulu/RecordFields.h"

namespace zuluRunner::hydro {

CString RecordText(const RecordKey& key, int value) {
    // The qualifier is needed: inside hydro the two-argument overloads hide the outer one-argument
    // RecordText.
    if (key.form == ValueForm::Integer) return zuluRunner::RecordText(value);
    // An int member written as a real, such as Npump of the water source.
    if (key.form == ValueForm::RealReadAsInteger) return RecordRealText(value);
    TableFault(key.Stem());
}

CString RecordText(const RecordKey& key, double value) {
    if (key.form != ValueForm::Real) TableFault(key.Stem());
    return zuluRunner::RecordText(value);
}

CString RecordText(const RecordKey& key, const CString& value) {
    if (key.form != ValueForm::Text) TableFault(key.Stem());
    return zuluRunner::RecordText(value);
}

bool ReadRecordText(const RecordKey& key, const CString& text, int& value) {
    // Both integer forms share one parser, so the text of a real still lands in an int member.
    if (key.form != ValueForm::Integer && key.form != ValueForm::RealReadAsInteger)
        TableFault(key.Stem());
    return FromRecordText(text, value);
}

bool ReadRecordText(const RecordKey& key, const CString& text, double& value) {
    if (key.form != ValueForm::Real) TableFault(key.Stem());
    return FromRecordText(text, value);
}

bool ReadRecordText(const RecordKey& key, const CString& text, CString& value) {
    if (key.form != ValueForm::Text) TableFault(key.Stem());
    return FromRecordText(text, value);
}

}  // namespace zuluRunner::hydro
