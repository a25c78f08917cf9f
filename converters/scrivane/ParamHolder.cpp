/*
 * Collects pointers to a set's parameters, then lets each write itself; the property group follows
 * the ordinary options.
 */
#include "converters/scrivane/ParamHolder.h"

namespace CPipe {

namespace {

void WriteAll(const ParamList& list, std::string& out) {
    for (const CParam* param : list) param->Write(out);
}

}  // namespace

void IParamHolder::WriteParams(std::string& out) const {
    ParamList params;
    CollectParams(params);
    WriteAll(params, out);
}

void IParamPropHolder::WriteParams(std::string& out) const {
    IParamHolder::WriteParams(out);
    ParamList props;
    CollectProps(props);
    if (props.empty()) return;
    out += " \\set \"";
    // Marks where the pairs begin: if none is set, pop_back would remove the opening quote.
    const std::size_t opened = out.size();
    WriteAll(props, out);
    if (out.size() > opened) out.pop_back();  // the comma after the last pair
    out += '"';
}

}  // namespace CPipe
