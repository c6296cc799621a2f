#pragma once
// Messages held back while the program starts: a message box raised before the main window
// stands would open behind it, over a window still being built, or under a splash window
// that goes away while the box waits. The held messages are shown in order once the main
// window stands (or the start ends without one). A run that may fail as a whole holds the
// messages of its steps the same way, until it knows whether its own failure says it all.
#include <string>
#include <vector>

#include "base/Messages.h"

class HeldMessages : public MessageSink {
public:
  // Becomes the message sink in force; what it holds goes to the sink that was in force.
  HeldMessages();
  // Gives what it still holds to that sink and puts it back in force.
  ~HeldMessages() override;
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  void Warning(const std::string& text) override;
  void Info(const std::string& text) override;
  // A question waits for its answer: it goes to the sink that shows it at once.
  bool Question(const std::string& text) override;

  // Puts the sink that shows the messages back in force, then shows what was held, in the
  // order it came. Once only; later calls do nothing.
  void Release();
  // Puts that sink back in force and lets go of what was held, unshown (what a failure told
  // later says already).
  void Drop();
  // Adds a line to the last message held (nothing when none is held): a word on what came
  // after the messages, in the box of the last one.
  void AddToLast(const std::string& line);
  bool Holding() const { return holding_; }
  std::size_t HeldCount() const { return held_.size(); }

private:
  struct Held {
    bool warning;
    std::string text;
  };
  MessageSink* shown_;
  bool holding_ = true;
  std::vector<Held> held_;
};
