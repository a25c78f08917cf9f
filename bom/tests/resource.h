#pragma once
// Resource ids of the specification module's tests.

#define IDD_LIST_HOST 901
#define IDC_HOSTED_LIST 902
