/*
 * Turns a ribbon category into the steps of a change of work mode, and a joint system into its
 * input pages.
 */
#include "app/WorkMode.h"

#include "model/JointSystems.h"

WorkModeSteps GetWorkModeSteps(int category, bool runReport) {
  WorkModeSteps steps;
  steps.HideInputSheet = category != kCategoryInput;
  // Example: settings gives only HideInputSheet and CloseReportWindows. Input gives
  // CloseReportWindows, CloseSettingsDialogs and ShowInputSheet.
  if (category != kCategoryReport) {
    steps.CloseReportWindows = true;
    // The settings keep their dialogs open.
    if (category == kCategorySettings) return steps;
  }
  steps.CloseSettingsDialogs = true;
  steps.ShowInputSheet = category == kCategoryInput;
  steps.RunReport = category == kCategoryReport && runReport;
  return steps;
}

InputPages GetInputPages(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  if (!system) return {};
  return {system->CorbelPage(), system->shearPage};
}
