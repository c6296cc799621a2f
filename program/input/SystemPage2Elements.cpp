// The element part of the system page (element types, result list, element lengths): the
// page's calls go to the SystemPageElements that its window carries.
#include <wx/clntdata.h>
#include <wx/window.h>

#include "input/SystemPage2.h"
#include "input/SystemPageElements.h"

namespace {

// The element part lives with the page's window, which owns it as its client object; the
// element controls' handlers are bound when it is made.
class ElementsData : public wxClientData {
public:
  explicit ElementsData(const SystemPage2& page) : part([&page] { return page.GetDocument(); }, page.IsCorbelPage()) {}
  SystemPageElements part;
};

SystemPageElements* PartOf(const SystemPage2& page) {
  wxWindow* window = page.GetWindow();
  if (!window) return nullptr;
  auto* data = dynamic_cast<ElementsData*>(window->GetClientObject());
  if (!data) {
    data = new ElementsData(page);
    window->SetClientObject(data);
    data->part.Attach(window);
  }
  return &data->part;
}

}  // namespace

SystemPageElements* SystemPage2::ElementPart() const { return PartOf(*this); }

void SystemPage2::SelectElement() {
  SystemPageElements* part = PartOf(*this);
  if (!part) return;
  part->SelectElement();
  if (IsCorbelPage()) part->UpdateCorbelCheckText();
  // The run shows or hides rows and buttons (hook, photo, corbel buttons).
  GetWindow()->Layout();
  FitPane();
}

void SystemPage2::FillElementTypes() {
  SystemPageElements* part = PartOf(*this);
  if (!part) return;
  part->FillDiameterSpacingCombos();
  part->FillElementTypes();
}

void SystemPage2::LoadElementDimensions() {
  if (SystemPageElements* part = PartOf(*this)) part->LoadElementDimensions();
}

void SystemPage2::UpdateElementCountText() {
  if (SystemPageElements* part = PartOf(*this)) part->UpdateElementCountText();
}

void SystemPage2::UpdateCorbelCheckText() {
  if (SystemPageElements* part = PartOf(*this)) part->UpdateCorbelCheckText();
}
