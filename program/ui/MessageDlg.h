#pragma once
#include "input/ProgramDlg.h"

#include <cstddef>
#include <functional>
#include <string>

class wxTextCtrl;

// The longest word (a path) a message shows whole; a longer one is shortened in the middle
// and the whole text is offered beside it.
inline constexpr std::size_t kLongestMessageWord = 80;

// The program's own message box: one text and the buttons of a type code (0 OK; 1 OK,
// Cancel; 3 Yes, No, Cancel; 4 Yes, No; any other all four), on the look's colour.
class MessageDlg : public ProgramDlg {
public:
  explicit MessageDlg(wxWindow* parent);

  // UTF-8 text of the message.
  void SetText(const std::string& text) { text_ = text; }
  void SetType(int type) { type_ = type; }
  // 1 for OK and Yes, 2 for Cancel, No, Escape and the window's close button.
  int ShowModal() override;
  // The modal run; tests put their own here (the result of the button they press, Result).
  static std::function<int(MessageDlg& dialog)> RunModal;
  // The answer of the button pressed last (2 before any).
  int Result() const { return result_; }

  // The text and the buttons of the type into the window; ShowModal does it first.
  void Prepare();

private:
  void Answer(int result);

  std::string text_;
  // The whole text, selectable, below a text that was shortened.
  wxTextCtrl* whole_ = nullptr;
  int type_ = 0;
  int result_ = 2;
};

// Asks a question with Yes and No in the program's message box; true for Yes.
bool AskYesNo(wxWindow* parent, const std::string& text);
