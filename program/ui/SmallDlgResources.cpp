#include "ui/SmallDlgResources.h"

#include <wx/xrc/xmlres.h>

#include "ui/BuiltInXrc.h"

extern const char kXrcAboutDlg[];
extern const char kXrcSmallDlgs[];

void LoadSmallDialogResources() {
  static bool handlers = false;
  if (!handlers) {
    handlers = true;
    wxXmlResource::Get()->InitAllHandlers();
  }
  LoadBuiltInXrc(kXrcAboutDlg, "aboutdlg.xrc");
  LoadBuiltInXrc(kXrcSmallDlgs, "smalldlgs.xrc");
}
