#pragma once
// WL_SPEC_MODEL: the specification of the working drawing's devices, which the specification
// module writes into the project's attachments folder from the reports' "Изделия.xls".

namespace wl {

void SpecModelCommand();

}  // namespace wl
