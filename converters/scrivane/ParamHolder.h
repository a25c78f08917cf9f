#pragma once
// The parameter set of one element: it lists its parameters in the order its command
// writes them, and writes them one after another.

#include <string>
#include <vector>

#include "converters/scrivane/Param.h"

namespace CPipe {

// Points into the set being written; lives for one write.
using ParamList = std::vector<const CParam*>;

class IParamHolder {
public:
    virtual void CollectParams(ParamList& list) const = 0;
    // Each written parameter brings its own leading space; nothing stands between them.
    virtual void WriteParams(std::string& out) const;

protected:
    ~IParamHolder() = default;
};

// A set that also writes a property group: ` \set "name=value,..."`.
class IParamPropHolder : public IParamHolder {
public:
    void WriteParams(std::string& out) const override;
    virtual void CollectProps(ParamList& list) const = 0;

protected:
    ~IParamPropHolder() = default;
};

}  // namespace CPipe
