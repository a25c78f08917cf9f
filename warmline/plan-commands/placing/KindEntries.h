#pragma once
// The keyword entries of the kinds that offer more than their placement.

namespace wl::plan {

// "Создать", "Расставить" or "Нумеровать" characteristic points.
void CharPointCommand();
// "Создать" fixed supports; "Расставить" is offered but arranges nothing.
void FixedSupportCommand();

}  // namespace wl::plan
