#pragma once
// The settings store that stands in for the registry: one UTF-8 file under
// $XDG_CONFIG_HOME (default ~/.config, the home folder taken from the password database
// when HOME is not set). Values live under key paths (the registry key
// below HKEY_CURRENT_USER\Software, with "\" between the parts) and value names, and
// keep their type: a value read as another type than it was stored with reads as absent.
//
// File layout, one value a line:
//   [Q-Tan Dededuz GmbH\MONTAK® Design\Settings]
//   Start=s:-en
//   GuiLanguage=i:1
//   Window=b:0a0bff
// Strings escape "\" as "\\", line feed as "\n" and carriage return as "\r".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SettingsStore {
public:
  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

  // $XDG_CONFIG_HOME/MONTAK/settings.conf, with ~/.config when the variable is unset, empty
  // or not absolute; ~ is $HOME, or the user's home folder in the password database when
  // HOME is unset or empty, never a shared folder. Empty when the user has no home folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& File() const { return file_; }
  void SetFile(std::filesystem::path file) { file_ = std::move(file); }

  // The most a settings file may hold: settings take a few kilobytes, so a larger file is
  // not the program's and is not read (it would cost memory and time at every start).
  static constexpr std::uintmax_t kMaxBytes = 2u << 20;

  // Reads the file; a missing file (or no file name) is an empty store (true). A file that
  // does not open, cannot be read or is larger than kMaxBytes gives false, with the reason
  // in error. A malformed line is skipped.
  bool Load(std::string* error = nullptr);
  // Writes the file atomically, creating its folder; false without a file name, or with
  // the reason in error when it cannot be written or would be larger than kMaxBytes.
  bool Save(std::string* error = nullptr) const;
  // Reads the file again, lets merge change what was read and writes the result, holding an
  // exclusive lock of the settings file all the while (flock of the file named as the
  // settings file with ".lock" beside it), so that programs saving at the same moment each
  // build on what the other wrote. Creates the folder first. False with the reason in error
  // when the folder cannot be made, the lock cannot be had, or the file cannot be read or
  // written: the file then stays as it was.
  bool Update(const std::function<void(SettingsStore&)>& merge, std::string* error = nullptr);
  // A file larger than kMaxBytes is moved aside, to a free name beside it (the file's name
  // with ".too-large", then ".too-large.2" …), so that the program starts with the default
  // settings without losing it. True when the file is too large, with a message for the
  // user in note saying where it went (or that it stays where it is when it cannot be moved).
  bool SetAsideIfTooLarge(std::string* note);

  // Makes in this store the changes that changed holds against base: a value added or
  // changed there is set here, a value gone there goes here; every other value stays as
  // this store has it. So a writer that read base puts back only what it changed since.
  void TakeChanges(const SettingsStore& base, const SettingsStore& changed);

  std::optional<std::string> GetString(const std::string& key, const std::string& name) const;
  std::optional<std::int64_t> GetInt(const std::string& key, const std::string& name) const;
  std::optional<std::vector<std::uint8_t>> GetBinary(const std::string& key, const std::string& name) const;

  void SetString(const std::string& key, const std::string& name, const std::string& value);
  void SetInt(const std::string& key, const std::string& name, std::int64_t value);
  void SetBinary(const std::string& key, const std::string& name, const std::vector<std::uint8_t>& value);

  void RemoveValue(const std::string& key, const std::string& name);
  // Removes the key and every key below it.
  void RemoveKey(const std::string& key);
  bool HasKey(const std::string& key) const { return keys_.count(key) != 0; }

private:
  struct Value {
    char type = 's';  // 's' string, 'i' integer, 'b' binary
    std::string text;  // string value, decimal integer or hex bytes
    bool operator==(const Value&) const = default;
  };
  const Value* Find(const std::string& key, const std::string& name, char type) const;
  std::filesystem::path file_;
  std::map<std::string, std::map<std::string, Value>> keys_;
};
