#pragma once
// Shows a plan kind's dialog modally with the plug-in's resources current, so that its
// template is the plug-in's whatever other module holds one of the same number; without a
// module named, with the resources current now.

class CDialog;

namespace wl::plan {

// True when the user closed it with OK.
bool ShowPlanDialog(CDialog& dialog);

}  // namespace wl::plan
