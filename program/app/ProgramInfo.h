#pragma once
// The maker's lines shown by the about box and used for the default company header.
// The element catalog's [INFO] section replaces them.
#include <array>
#include <string>

class ProgramInfo {
public:
  ProgramInfo();

  std::string GetFirm() const { return firm_; }
  std::string GetNotice() const { return notice_; }
  // Line i of two; any i other than 0 or 1 gives line 0.
  std::string GetWeb(int i) const { return web_[Line(i)]; }
  std::string GetEmail(int i) const { return email_[Line(i)]; }
  std::string GetHotline(int i) const { return hotline_[Line(i)]; }
  bool GetSecondFlag() const { return secondFlag_; }

  void SetFirm(const std::string& s) { firm_ = s; }
  void SetNotice(const std::string& s) { notice_ = s; }
  void SetWeb(int i, const std::string& s) { web_[Line(i)] = s; }
  void SetEmail(int i, const std::string& s) { email_[Line(i)] = s; }
  void SetHotline(int i, const std::string& s) { hotline_[Line(i)] = s; }
  void SetSecondFlag(bool on) { secondFlag_ = on; }

private:
  static int Line(int i) { return i == 1 ? 1 : 0; }
  std::string firm_;
  std::string notice_;
  std::array<std::string, 2> web_;
  std::array<std::string, 2> email_;
  std::array<std::string, 2> hotline_;
  bool secondFlag_ = false;
};
