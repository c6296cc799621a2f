#pragma once

#include <string>
#include <vector>

#include "base/Messages.h"

// Collects the warnings and the information shown while it lives: it becomes the message sink when made and
// restores the default sink when it goes.
class WarningCapture : public MessageSink {
public:
  WarningCapture() { SetMessageSink(this); }
  ~WarningCapture() override { SetMessageSink(nullptr); }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Info(const std::string& text) override { infos.push_back(text); }

  std::vector<std::string> warnings, infos;
};
