#include "ui/EmptyPropPage.h"

#include <wx/xrc/xmlres.h>

#include "ui/SmallDlgResources.h"

wxWindow* EmptyPropPage::CreateWindow(wxWindow* parent) {
  LoadSmallDialogResources();
  // The English resources have no page 406: no window then, and no message.
  if (!wxXmlResource::Get()->GetResourceNode("dialog406")) return nullptr;
  return wxXmlResource::Get()->LoadPanel(parent, "dialog406");
}
