#include "plinth/tests/controls/ClickCountingDialog.h"

namespace plinthtest {

// Ids other than OK and Cancel, which the dialog handles itself.
BEGIN_MESSAGE_MAP(ClickCountingDialog, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, 3, 0xFFFF, OnButton)
END_MESSAGE_MAP()

}  // namespace plinthtest
