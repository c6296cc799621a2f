// Help, licence and design-code title of the application object, and its restart call.
#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "app/StartProgram.h"
#include "model/JointSystems.h"

namespace {

constexpr int kCorbelHelpButton = 1123;  // help button of the corbel's input page
constexpr int kCorbelOtherElements = 3;  // joint case of the corbel's button for elements other than its base types

}  // namespace

bool CMONTAKApp::OnHelpFinder() { return StartProgram(Settings.GetHelpFilePath(GuiLanguage), "", "", ""); }

bool CMONTAKApp::ShowLicenceAgreement() {
  if (!HasMainWindow) return false;
  return StartProgram(Settings.GetLicenceAgreementPath(GuiLanguage), Settings.GetDefaultBrowserPath(), "", "");
}

std::string CMONTAKApp::ContextHelpTopic(int controlId, int jointCase) {
  if (controlId != kCorbelHelpButton) return "intro.htm";
  if (jointCase == kCorbelOtherElements) return "systems.htm#corbel3";
  const auto corbel = FirstOfFamily(JointFamily::kCorbel);
  return corbel ? corbel->helpTopic : "intro.htm";
}

bool CMONTAKApp::ShowContextHelp(int controlId, int jointCase) {
  return StartProgram(Settings.GetHelpFilePath(GuiLanguage), "", "", ContextHelpTopic(controlId, jointCase));
}

std::string CMONTAKApp::GetCodeTitle() const {
  // Texts 37 to 41: DIN EN 1992-1-1 + NA (Germany), SIA 262 (Switzerland), ÖNORM B 1992-1-1
  // (Austria), PN-EN 1992-1-1 (Poland), EN 1992-1-1.
  switch (Settings.DesignCode) {
    case 1: return GetText(38);
    case 2: return GetText(39);
    case 3: return GetText(40);
    case 4: return GetText(37);
    default: return GetText(41) + " / " + GetText(37);
  }
}
