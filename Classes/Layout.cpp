/*
 * Compares the current interface folder with the tablet's, so the answer follows setUiPath.
 */
#include "Classes/Layout.h"

#include "Classes/ManagementCenter.h"

namespace mirthvale {

bool isTabletLayout() { return ManagementCenter::GetInstance()->getUiPath() == kTabletFolder; }

}  // namespace mirthvale
