// The document's life: the design runs, new, open, save and close, the printer's paper and
// the project texts of the settings.
#include <filesystem>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/DocumentHost.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawTxt.h"  // CharacterCount

namespace {

// The word that names the product in a document's header line (its fourth word).
constexpr const char* kDefaultDocumentWord = "MONTAK";

// Language text: the file at the document's name is not the one it was opened from or saved to.
constexpr unsigned kNotTheDocumentsFileText = 460;

// The same name, or two names of one file.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ignored;
  return !b.empty() && (a == b || std::filesystem::equivalent(a, b, ignored));
}

}  // namespace

void CMONTAKDoc::DesignJoint(CJoint& joint) {
  joint.Design();
  ++designRuns_;
}

void CMONTAKDoc::DesignAllJoints() {
  for (CJoint* joint : joints_)
    if (joint) DesignJoint(*joint);
}

void CMONTAKDoc::DesignChanged() {
  SetModifiedFlag(true);
  // The shear-force line and the materials are the project's: a change of one joint's
  // values can change what another joint's design reads, so every joint follows.
  DesignAllJoints();
}


void CMONTAKDoc::UpdateViews() {
  if (host_) host_->UpdateAllViews(*this);
}

void CMONTAKDoc::MarkEdited(EditReach reach) {
  SetModifiedFlag(true);
  if (reach == EditReach::kViews) UpdateViews();
}

std::string CMONTAKDoc::GetTitleName() const {
  if (!path_.empty()) return std::filesystem::path(path_).filename().string();
  return theApp().GuiLanguage == kLanguageEnglish ? "Untitled" : "Unbenannt";
}

bool CMONTAKDoc::OnNewDocument() {
  path_.clear();
  modified_ = false;
  picked_.clear();
  ResetCalculationDefaults();
  // The default document of the settings, when it is a document of this program. What it
  // holds becomes the new document; one that is not a document leaves it at its defaults.
  const std::string defaultPath = theApp().Settings.GetDefaultFilePath();
  const int runsBefore = designRuns_;
  if (CharacterCount(defaultPath) > 3) {
    std::string text;
    if (ReadUtf16File(defaultPath, text)) {
      TextStream words;
      words.OpenText(text);
      std::string word;
      for (int i = 0; i < 4 && words.Word(word); ++i) {
      }
      if (!words.Failed() && word == kDefaultDocumentWord)
        ReadDocText(std::move(text), defaultPath, ReadPurpose::kDefaultDocument);
    }
  }
  LoadProjectPageSettings();
  // A default document that was read has been designed by the reader; else the reset
  // joints are designed here.
  if (designRuns_ == runsBefore) DesignAllJoints();
  return true;
}

bool CMONTAKDoc::OnOpenDocument(const std::string& path) {
  const bool read = ReadDocFile(path, ReadPurpose::kOpen);
  // What a damaged file lost is not in the document, nor the values the read changed (each
  // told as it became), nor the element the page chose in place of the file's: it is not the
  // file as saved, and closing it or opening another asks to save it.
  SetModifiedFlag(read && (readDamaged_ || readHeld_ || readReplaced_));
  damagedFile_ = read && readDamaged_ ? path : std::string();
  if (read) {
    path_ = path;
    ownFile_ = OwnershipOf(path);
  }
  return read;
}

bool CMONTAKDoc::OnSaveDocument(const std::string& path, const FileOwnership* ownership) {
  ImportView view;
  const bool hasView = host_ && host_->GetActiveDrawingViewRecord(view);
  if (!WriteDocFile(path, hasView ? &view : nullptr, ownership)) return false;  // stays modified
  SetModifiedFlag(false);
  return true;
}

bool CMONTAKDoc::OnCloseDocument() { return host_ != nullptr; }

bool CMONTAKDoc::OnSaveJointSystem(const std::string& path) {
  // A file the document does not hold whole is replaced only when the user says so: the
  // damaged file it was read from, and its own file saved anew after the document was kept.
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const auto refused = [&path, english](const std::string& file, const std::string& why) {
    return !file.empty() && SameFile(path, file) &&
           !Messages().Question(path + "\n" + why +
                                (english ? " Replace the file with the document?"
                                         : " Die Datei durch das Dokument ersetzen?"));
  };
  if (refused(damagedFile_, english ? "This file was damaged when it was opened; parts of it are missing from the "
                                      "document."
                                    : "Diese Datei war beim \xC3\x96" "ffnen besch\xC3\xA4" "digt; Teile davon fehlen "
                                      "dem Dokument.") ||
      refused(changedSinceKept_, english ? "This file was changed after the document was kept."
                                         : "Diese Datei wurde ge\xC3\xA4ndert, nachdem das Dokument aufbewahrt wurde."))
    return false;
  // The document's own file is saved with its own owner and mode, never those of a file that
  // took its name since it was opened or last saved (another member of a group sharing the
  // folder may have put one there); such a file is replaced only when the user says so.
  const FileOwnership* ownership = nullptr;
  if (ownFile_ && SameFile(path, path_)) {
    const std::optional<FileOwnership> now = OwnershipOf(path);
    if (now && !now->SameFile(*ownFile_) &&
        refused(path, theApp().GetText(kNotTheDocumentsFileText) + "."))
      return false;
    ownership = &*ownFile_;
  }
  // The user's own display switches, not a page's preset, and the automatic project texts
  // go into the file that is written now; a save that fails (refused, the disk full) leaves
  // the document as it was: its names are not those of a file that was never written. The
  // automatic texts are those of a file the document takes (its first save, Save As to
  // another name): a save over its own file keeps the texts it holds, which the engineer may
  // have set by hand.
  const DisplayFlags shown = CurrentDisplay;
  const std::string project = Layout.Project, element = Layout.Element;
  RestoreUserDisplay();
  if (theApp().Settings.AutoProject && !SameFile(path, path_)) Layout.SetProjectTextsFromPath(path);
  if (!OnSaveDocument(path, ownership)) {
    CurrentDisplay = shown;
    Layout.Project = project;
    Layout.Element = element;
    return false;
  }
  if (SameFile(path, damagedFile_)) damagedFile_.clear();
  if (SameFile(path, changedSinceKept_)) changedSinceKept_.clear();
  path_ = path;
  ownFile_ = OwnershipOf(path);
  theApp().Settings.SetCurrentFilePath(path);
  return true;
}

void CMONTAKDoc::UpdatePrinterPaperMetrics() {
  if (!host_) return;
  PrinterPaperMetrics m;
  std::string error;
  if (!host_->GetPrinterPaperMetrics(m, error)) {
    if (!error.empty()) ShowWarning(error);
    return;
  }
  // Pixels per metre from pixels per inch (0.0254 m); a printer that gives no resolution
  // leaves the page as it was.
  const double perMetreX = m.PixelsPerInchX / 0.0254;
  const double perMetreY = m.PixelsPerInchY / 0.0254;
  if (!(perMetreX > 0.0) || !(perMetreY > 0.0)) return;
  Layout.PaperWidth = m.PhysicalWidth / perMetreX;
  Layout.PaperHeight = m.PhysicalHeight / perMetreY;
  Layout.PrinterOffsetX = m.PhysicalOffsetX / perMetreX;
  Layout.PrinterOffsetY = m.PhysicalOffsetY / perMetreY;
  Layout.PixelsPerMetreX = perMetreX;
  Layout.PixelsPerMetreY = perMetreY;
}

void CMONTAKDoc::LoadProjectPageSettings() {
  const std::string path = theApp().Settings.GetProjectFilePath();
  if (CharacterCount(path) < 6) return;
  TextStream in;
  if (!in.Open(path)) return;  // a missing file is no error
  Layout.ReadProjectSettings(in, true);
}
