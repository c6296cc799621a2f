/*
 * Passes two built-in XRC texts, each with a file name, to LoadBuiltInXrc.
 */
#include "ui/SmallDlgResources.h"

#include <wx/xrc/xmlres.h>

#include "input/BuiltInXrc.h"

extern const char kXrcAboutDlg[];
extern const char kXrcSmallDlgs[];

void LoadSmallDialogResources() {
  LoadBuiltInXrc(kXrcAboutDlg, "aboutdlg.xrc");
  LoadBuiltInXrc(kXrcSmallDlgs, "smalldlgs.xrc");
}
