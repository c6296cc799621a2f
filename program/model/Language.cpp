#include "model/Language.h"

#include "model/DesignContext.h"

void Language::SetText(const std::string& text, int column) {
  if (column >= 0 && column < kColumns) texts_[column] = text;
}

const std::string& Language::GetText(int column) const {
  static const std::string empty;
  return column >= 0 && column < kColumns ? texts_[column] : empty;
}

