#include "ui/EmptyPropPage.h"

#include <wx/xrc/xmlres.h>

#include "ui/SmallDlgResources.h"

wxWindow* EmptyPropPage::CreateWindow(wxWindow* parent) {
  LoadSmallDialogResources();
  return wxXmlResource::Get()->LoadPanel(parent, "dialog406");
}
