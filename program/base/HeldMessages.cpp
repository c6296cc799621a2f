/*
 * Holds warnings and infos in arrival order while holding_ is set and then passes them to the sink
 * captured at construction, which is read before this object takes its place; questions are never
 * held.
 */
#include "base/HeldMessages.h"

#include <utility>

HeldMessages::HeldMessages() : shown_(&Messages()) { SetMessageSink(this); }

HeldMessages::~HeldMessages() { Release(); }

void HeldMessages::Warning(const std::string& text) {
  if (holding_) held_.push_back({true, text});
  else shown_->Warning(text);
}

void HeldMessages::Info(const std::string& text) {
  if (holding_) held_.push_back({false, text});
  else shown_->Info(text);
}

bool HeldMessages::Question(const std::string& text) { return shown_->Question(text); }

void HeldMessages::AddToLast(const std::string& line) {
  if (!held_.empty()) held_.back().text += "\n" + line;
}

void HeldMessages::Release() {
  if (!holding_) return;
  holding_ = false;
  // The earlier sink is put back only while this object is still the sink in force, so a sink set
  // over it later is not undone.
  if (&Messages() == this) SetMessageSink(shown_);
  // A message shown may raise another (a box's own failure): it goes straight to the sink.
  const std::vector<Held> held = std::move(held_);
  held_.clear();
  for (const Held& h : held) {
    if (h.warning) shown_->Warning(h.text);
    else shown_->Info(h.text);
  }
}

void HeldMessages::Drop() {
  held_.clear();
  Release();
}
