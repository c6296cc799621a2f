#include "input/InputResources.h"

#include <wx/mstream.h>
#include <wx/window.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

#include "app/MONTAK.h"
#include "input/BuiltInXrc.h"

extern const char kXrcLoadPage[];
extern const char kXrcTextPage[];
extern const char kXrcEditOneDlg[];
extern const char kXrcMontakDlg[];

namespace {

void LoadXrc(const char* text, const char* name) { LoadBuiltInXrc(text, name); }

}  // namespace

void LoadInputResources() {
  LoadXrc(kXrcLoadPage, "loadpage.xrc");
  LoadXrc(kXrcTextPage, "textpage.xrc");
  LoadXrc(kXrcEditOneDlg, "editonedlg.xrc");
  LoadXrc(kXrcMontakDlg, "montakdlg.xrc");
}
