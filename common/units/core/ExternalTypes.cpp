#include "common/units/core/ExternalTypes.h"

namespace kest {

CExternalTypeOperation::~CExternalTypeOperation() = default;
CLibraryTypesDelegate::~CLibraryTypesDelegate() = default;
CExternalOperationsFactory::~CExternalOperationsFactory() = default;
ConverterToLibraryType::~ConverterToLibraryType() = default;

}  // namespace kest
