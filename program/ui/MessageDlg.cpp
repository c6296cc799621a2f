#include "ui/MessageDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MONTAK.h"
#include "app/SettingsChoices.h"
#include "base/TextHelpers.h"
#include "input/BuiltInXrc.h"

// messagedlg.xrc, built into the program.
extern const char kXrcMessageDlg[];

namespace {

constexpr int kCtlText = 1132;
// The room of the window manager's buttons and icon in a title bar, in pixels at 96 dpi.
constexpr int kTitleBarButtons = 120;

// The text with a line break wherever a word reaches the width: the static text's own
// wrapping breaks only at blanks, and a word wider than the box (a long path) would make the
// box wider than the screen.
wxString BreakLongWords(const wxWindow& window, const wxString& text, int width) {
  wxString broken;
  int word = 0;  // width of the word's part on the line so far
  for (const wxUniChar c : text) {
    if (c == ' ' || c == '\n') {
      word = 0;
    } else {
      const int w = window.GetTextExtent(wxString(c)).x;
      if (word > 0 && word + w > width) {
        broken += '\n';
        word = 0;
      }
      word += w;
    }
    broken += c;
  }
  return broken;
}

void LoadMessageResources() {
  LoadBuiltInXrc(kXrcMessageDlg, "messagedlg.xrc");
}

constexpr DialogDescription kMessageDialog{"dialog334", LoadMessageResources, true};

}  // namespace

std::function<int(MessageDlg&)> MessageDlg::RunModal = [](MessageDlg& dialog) { return dialog.wxDialog::ShowModal(); };

MessageDlg::MessageDlg(wxWindow* parent) : ProgramDlg(parent, kMessageDialog, "MONTAK Design") {
  const std::pair<int, int> buttons[] = {
      {wxID_OK, kMessageOk}, {wxID_CANCEL, kMessageCancel}, {wxID_YES, kMessageYes}, {wxID_NO, kMessageNo}};
  for (const auto& [id, button] : buttons)
    Bind(wxEVT_BUTTON, [this, button = button](wxCommandEvent&) { Answer(MessageResultOfButton(button)); }, id);
  // Escape and the close button end the box like Cancel.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Answer(kMessageCancel); });
  // A button's underlined letter presses it without Alt (N for No), as in the message boxes of
  // Windows; the toolkit takes it only with Alt.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    event.Skip();
    if (event.GetModifiers() != wxMOD_NONE || event.GetUnicodeKey() == WXK_NONE) return;
    const wxChar key = wxTolower(event.GetUnicodeKey());
    for (const int id : {wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL}) {
      auto* button = dynamic_cast<wxButton*>(FindWindow(id));
      if (!button || !button->IsShown() || !button->IsEnabled()) continue;
      wxString text;
      const int at = wxControl::FindAccelIndex(button->GetLabel(), &text);
      if (at < 0 || static_cast<size_t>(at) >= text.size() || wxTolower(text[at]) != key) continue;
      event.Skip(false);
      wxCommandEvent click(wxEVT_BUTTON, id);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
      return;
    }
  });
}

void MessageDlg::Answer(int result) {
  result_ = result;
  if (IsModal()) EndModal(result);
}

void MessageDlg::Prepare() {
  TakeLookColour();
  if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(kCtlText))) {
    const int width = ConvertDialogToPixels(wxSize(200, 0)).x;
    // A long path is shortened in the middle (broken over its lines it made the box taller
    // than a small screen); the whole text stands below it, selectable, three lines high.
    const std::string shown = ShortenLongWords(text_, kLongestMessageWord);
    label->SetLabel(BreakLongWords(*label, wxString::FromUTF8(shown), width));
    label->Wrap(width);
    // As wide as the resource has it, as high as its lines.
    label->SetMinSize(wxSize(label->GetMinSize().x, -1));
    if (shown != text_ && !whole_) {
      whole_ = new wxTextCtrl(label->GetParent(), wxID_ANY, wxString::FromUTF8(text_), wxDefaultPosition,
                              wxSize(width, 3 * label->GetCharHeight() + 12),
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP);
      if (wxSizer* sizer = label->GetContainingSizer()) {
        const int at = sizer->GetChildren().IndexOf(sizer->GetItem(label));
        sizer->Insert(static_cast<size_t>(at + 1), whole_, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
      }
    }
  }
  const MessageButtons shown = MessageButtonsOfType(type_);
  const std::pair<int, bool> buttons[] = {
      {wxID_OK, shown.Ok}, {wxID_CANCEL, shown.Cancel}, {wxID_YES, shown.Yes}, {wxID_NO, shown.No}};
  for (const auto& [id, show] : buttons)
    if (wxWindow* button = FindWindow(id)) button->Show(show);
  // The first button shown takes Enter.
  for (const int id : {wxID_OK, wxID_YES})
    if (auto* button = dynamic_cast<wxButton*>(FindWindow(id)); button && button->IsShown()) {
      button->SetDefault();
      break;
    }
  // As small as its text and buttons need (the resource's first layout set a bigger least size).
  // The box cannot be resized, so GTK takes the size of its client area as the window's
  // own request and gives it that size when it shows the box: the client size is set, not
  // only the window's (Fit alone left the resource's first client height, 231 pixels for a
  // question of two lines, and the text stretched to it once the box was on the screen).
  SetMinSize(wxDefaultSize);
  Layout();
  SetClientSize(WindowToClientSize(GetBestSize()));
  // A short text must not cut the title: the window manager writes it in the title bar
  // beside its buttons, in a bolder face than the dialog's own.
  const int titled = GetTextExtent(GetTitle()).x * 5 / 4 + FromDIP(kTitleBarButtons);
  if (GetSize().x < titled) {
    SetMinSize(wxSize(titled, -1));
    SetClientSize(GetClientSize() + wxSize(titled - GetSize().x, 0));
  }
  Layout();
}

int MessageDlg::ShowModal() {
  Prepare();
  result_ = kMessageCancel;
  return RunModal(*this);
}

bool AskYesNo(wxWindow* parent, const std::string& text) {
  MessageDlg dialog(parent);
  dialog.SetText(text);
  dialog.SetType(4);
  return dialog.ShowModal() == kMessageOk;
}
