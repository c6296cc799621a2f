#pragma once
// A small file system of the test's own (a tmpfs of a given size mounted on a scratch folder),
// which a test fills to leave a given room: writes beyond it fail with ENOSPC as on a full
// disk. Mounting needs root: elsewhere Mounted() is false and the test is skipped.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SmallFileSystem {
public:
  SmallFileSystem(std::filesystem::path folder, std::uintmax_t bytes) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    if (::geteuid() != 0) {
      why_ = "mounting a small file system needs root";
      return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      why_ = std::string("tmpfs could not be mounted: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Bytes still free for a file.
  std::uintmax_t Free() const {
    struct statvfs fs {};
    return ::statvfs(folder_.c_str(), &fs) == 0 ? static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize : 0;
  }
  // A file of zeros (filler) takes the room but about leave bytes (in whole pages); an earlier
  // filler is made anew.
  void Fill(std::uintmax_t leave) {
    const std::filesystem::path filler = folder_ / "filler";
    std::error_code ignored;
    std::filesystem::remove(filler, ignored);
    const std::uintmax_t free = Free();
    if (free <= leave) return;
    std::ofstream out(filler, std::ios::binary);
    const std::vector<char> zeros(free - leave);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }

private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string why_;
};
