#pragma once
#include "base/Messages.h"

// Messages of the core shown in message boxes titled with the program's name.
class WxMessageSink : public MessageSink {
public:
  void Warning(const std::string& text) override;
  void Info(const std::string& text) override;
  bool Question(const std::string& text) override;
};
