#pragma once
// What the main window does when the user changes to a ribbon category (a work mode), and
// which input pages the input sheet holds for a joint system. The window carries the steps
// out; the rules are here so that they need no window.
#include "model/ElementJoint.h"

// Ribbon categories by index: the ribbon's own print preview first, then the defined ones.
enum RibbonCategory {
  kCategoryPrintPreview = 0,
  kCategoryFile = 1,
  kCategoryInput = 2,
  kCategoryReport = 3,
  kCategorySettings = 4,
  kCategoryHelp = 5,
};

// The steps of a change of work mode, in this order.
struct WorkModeSteps {
  bool HideInputSheet = false;
  // The page-setup dialog and all report windows are closed and a drawing window is made
  // active and maximised.
  bool CloseReportWindows = false;
  // The report-format pane and the project, file, analysis and view settings dialogs are
  // closed.
  bool CloseSettingsDialogs = false;
  bool ShowInputSheet = false;
  // The report runs into a new report window.
  bool RunReport = false;
  bool operator==(const WorkModeSteps&) const = default;
};

// The steps for category (any other index counts like the file category); runReport is set
// when the user changed the category, so that the report category runs the report.
WorkModeSteps GetWorkModeSteps(int category, bool runReport);

// The input sheet's pages for a joint system (the document's selected system), as its row in model/JointSystems.h
// gives them; no page for kNone.
struct InputPages {
  bool CorbelPage = false;  // the corbel page in place of the system page
  bool ShearPage = false;   // the shear-reinforcement page
  bool operator==(const InputPages&) const = default;
};

// The corbel has the corbel page, every other system the system page; systems c to f also
// the shear-reinforcement page.
InputPages GetInputPages(JointSystemCode system);
