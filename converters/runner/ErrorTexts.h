#pragma once
// The messages of the codes the Zulu calculation reports, one table for water networks
// and one for heat networks.

namespace zuluRunner {

// Which values of a report fill the message: its name ("%s"), its name and then its
// number ("%s", "%d"), or its value ("%.4f").
enum class ErrorFill { None, Name, NameNumber, Value };

struct ErrorText {
    long code;
    const wchar_t* text;
    ErrorFill fill;
};

// A code the table does not list gets "Не стандартная ситуация".
const ErrorText& WaterErrorText(long code);
const ErrorText& HeatErrorText(long code);

}  // namespace zuluRunner
