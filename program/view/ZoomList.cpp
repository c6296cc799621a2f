/*
 * Keeps the zoom history as entries and a current index; Add cuts off the entries after the
 * current one before appending, so an Add after Previous discards what Next would reach.
 */
#include "view/ZoomList.h"

void ZoomList::Add(const Zoom& entry) {
  if (!entries_.empty() && index_ < GetCount() - 1) {
    entries_.resize(static_cast<std::size_t>(index_) + 1);
    entries_.push_back(entry);
  } else {
    entries_.push_back(entry);
    // The other branch keeps at most index + 2 entries, which never exceeds kMaxCount.
    if (GetCount() > kMaxCount) entries_.erase(entries_.begin());
  }
  index_ = GetCount() - 1;
}

Zoom* ZoomList::GetCurrent() {
  return index_ >= 0 && index_ < GetCount() ? &entries_[static_cast<std::size_t>(index_)] : nullptr;
}

const Zoom* ZoomList::GetCurrent() const {
  return index_ >= 0 && index_ < GetCount() ? &entries_[static_cast<std::size_t>(index_)] : nullptr;
}

const Zoom* ZoomList::GetPrevious() const {
  return index_ >= 1 && index_ <= GetCount() ? &entries_[static_cast<std::size_t>(index_) - 1] : nullptr;
}

void ZoomList::Previous() {
  if (index_ > 0) --index_;
}

void ZoomList::Next() {
  if (index_ < GetCount() - 1) ++index_;
}
