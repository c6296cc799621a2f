#pragma once
#include "base/Messages.h"

// Messages of the core shown in message boxes titled with the program's name.
class WxMessageSink : public MessageSink {
public:
  void Warning(const std::string& text) override;
  void Info(const std::string& text) override;
  bool Question(const std::string& text) override;
};

// A question with Yes, No and Cancel in a message box titled with the program's name:
// wxYES, wxNO or wxCANCEL.
int YesNoCancelBox(const std::string& question);
