#pragma once
// The install wizard: welcome, information, licence, user, folder and ready pages. Finish
// installs with a progress window; Cancel asks first.
#include <wx/wizard.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "SetupDialogs.h"

class wxTextCtrl;
class wxRadioButton;

class SetupSheet : public wxWizard {
public:
  explicit SetupSheet(SetupContext& context);
  // Runs the wizard modally from its first page; the exit status of the run.
  int Run();
  wxWizardPageSimple* FirstPage() const { return pages_.front(); }
  const std::vector<wxWizardPageSimple*>& Pages() const { return pages_; }
  const SetupContext& Context() const { return context_; }
  // The folder the installation goes to, as files name it.
  std::filesystem::path InstallFolder() const { return folder_; }
  void SetInstallFolder(const std::filesystem::path& folder) { folder_ = folder; }
  std::string userName, company;
  // The installation on Finish; false keeps the wizard on its last page.
  bool Install();
  int Status() const { return status_; }

  // Picks a folder for Browse: the picked folder, nullopt when none was picked. Tests
  // replace it; it shows a wxDirDialog through RunSetupModal.
  static std::function<std::optional<std::filesystem::path>(wxWindow* parent, const wxString& title,
                                                            const std::filesystem::path& start)>
      PickFolder;

private:
  void RelabelButtons();
  SetupContext& context_;
  std::vector<wxWizardPageSimple*> pages_;
  std::filesystem::path folder_;
  int status_;
};

// The folder the Browse button gives for a picked folder: the product folder below it.
std::filesystem::path FolderBelowPicked(const std::filesystem::path& picked);
