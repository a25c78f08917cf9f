#pragma once
// What a property grid reads of a key.

#include <string>

namespace start {

struct IPropGridItem {
    virtual const std::wstring& GetPropName() const = 0;
    virtual const std::wstring& GetDescription() const = 0;
    virtual const std::wstring& GetPropValue() const = 0;
};

}  // namespace start
