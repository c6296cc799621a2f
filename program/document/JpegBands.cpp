#include "document/JpegBands.h"

#include <pthread.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr int kBlockRows = 16;        // pixel rows of one 4:2:0 block row (MCU)
constexpr int kBlockColumns = 16;
constexpr int kMaxRestartInterval = 65535;  // blocks; the DRI segment holds 16 bits
constexpr int kMaxThreads = 4;
// Bands per thread when the machine chooses: a thread that the system holds back leaves
// its later bands to the others.
constexpr int kBandsPerThread = 4;

// One JPEG as TurboJPEG writes it, or empty. Each thread keeps its compressor for the run.
std::string Encode(const unsigned char* pixels, int width, int height, int stride, int format, int quality) {
  struct Destroy {
    void operator()(void* handle) const { tjDestroy(handle); }
  };
  thread_local const std::unique_ptr<void, Destroy> compressor(tjInitCompress());
  tjhandle handle = compressor.get();
  if (!handle) return {};
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  std::string bytes;
  if (tjCompress2(handle, pixels, width, stride, height, format, &jpeg, &size, TJSAMP_420, quality,
                  TJFLAG_ACCURATEDCT) == 0)
    bytes.assign(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  return bytes;
}

// The helper threads of the bands, started by the first picture that needs them and kept
// for the rest of the run: starting threads anew for every picture costs, on a busy
// machine, about as long as encoding a band. A job takes its pieces of work in turn until
// none is left, so this thread never waits for a helper the system has not yet run: only
// for those that took a piece.
class BandHelpers;
BandHelpers& Helpers();

class BandHelpers {
public:
  // A process forked from this one (a report run of its own) finds the locks free: the fork
  // waits for a job that runs and for a helper that holds the lock between two rounds, which
  // the child would otherwise wait for for ever (its helpers are not copied; it runs its jobs
  // on its own thread).
  BandHelpers() {
    ::pthread_atfork([] { Helpers().LockForFork(); }, [] { Helpers().UnlockAfterFork(); },
                     [] { Helpers().StartAfterFork(); });
  }
  ~BandHelpers() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Runs job on this thread and on up to count − 1 helpers that come to it before this
  // thread has finished it; returns when every run of it has returned, also when the run of
  // this thread throws (the exception then goes on: the helpers no longer use the job's
  // captures). A helper that cannot be started leaves its part to the others; a throw on a
  // helper ends its run of the job only (the job sees to the work it leaves). One job at a
  // time.
  void Run(int count, const std::function<void()>& job) {
    const std::lock_guard one(oneJob_);
    {
      const std::lock_guard lock(mutex_);
      try {
        while (static_cast<int>(threads_.size()) < count - 1)
          threads_.emplace_back(&BandHelpers::Serve, this, static_cast<int>(threads_.size()) + 1);
      } catch (...) {
        // No thread (or no room for one) now: this round goes with those there are.
      }
      job_ = &job;
      count_ = count;
      open_ = true;
      ++round_;
    }
    wake_.notify_all();
    struct Settle {
      BandHelpers& helpers;
      ~Settle() {
        std::unique_lock lock(helpers.mutex_);
        helpers.open_ = false;  // a helper coming now finds nothing left
        helpers.done_.wait(lock, [this] { return helpers.busy_ == 0; });
        helpers.job_ = nullptr;
      }
    } settle{*this};
    job();
  }

private:
  void LockForFork() {
    oneJob_.lock();
    mutex_.lock();
  }
  void UnlockAfterFork() {
    mutex_.unlock();
    oneJob_.unlock();
  }
  // The child: the waits of the parent's helpers are not its own, so its conditions start
  // anew (a notify would wait for those waiters for ever); the helpers' threads stay unjoined.
  void StartAfterFork() {
    new (&wake_) std::condition_variable;
    new (&done_) std::condition_variable;
    busy_ = 0;
    UnlockAfterFork();
  }
  void Serve(int t) {
    unsigned long served = 0;  // a helper started for a round serves that round
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || round_ != served; });
      if (stop_) return;
      served = round_;
      if (!open_ || t >= count_) continue;
      const std::function<void()>& job = *job_;
      ++busy_;
      lock.unlock();
      try {
        job();
      } catch (...) {
        // The job's own business: what it could not do stays undone for it to see.
      }
      lock.lock();
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex oneJob_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void()>* job_ = nullptr;
  int count_ = 0;
  int busy_ = 0;  // helpers running the job
  unsigned long round_ = 0;
  bool open_ = false;
  bool stop_ = false;
};

BandHelpers& Helpers() {
  static BandHelpers helpers;
  return helpers;
}

unsigned Byte(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Where the parts of a baseline JPEG stand: the two bytes of the frame's height, and the
// first byte after the scan header (the entropy-coded data runs from there to the EOI
// marker, the file's last two bytes).
struct JpegParts {
  std::size_t heightAt = 0;
  std::size_t sosAt = 0;    // the scan header's marker
  std::size_t dataAt = 0;
};

bool FindParts(const std::string& jpeg, JpegParts& parts) {
  if (jpeg.size() < 4 || Byte(jpeg, 0) != 0xFF || Byte(jpeg, 1) != 0xD8) return false;
  std::size_t pos = 2;
  while (pos + 4 <= jpeg.size()) {
    if (Byte(jpeg, pos) != 0xFF) return false;
    const unsigned marker = Byte(jpeg, pos + 1);
    const std::size_t length = Byte(jpeg, pos + 2) << 8 | Byte(jpeg, pos + 3);
    if (length < 2 || pos + 2 + length > jpeg.size()) return false;
    if (marker == 0xC0 && length >= 7) parts.heightAt = pos + 5;  // FF C0, length, precision, height
    if (marker == 0xDA) {
      parts.sosAt = pos;
      parts.dataAt = pos + 2 + length;
      return parts.heightAt != 0 && jpeg.size() >= parts.dataAt + 2 && Byte(jpeg, jpeg.size() - 2) == 0xFF &&
             Byte(jpeg, jpeg.size() - 1) == 0xD9;
    }
    pos += 2 + length;
  }
  return false;
}

// The threads the machine offers, asked once: the answer reads the system's files.
int MachineThreads() {
  static const int threads = static_cast<int>(std::thread::hardware_concurrency());
  return threads;
}

// Whether the bands join into one file: each is a baseline JPEG whose headers up to the scan
// equal the first band's but for the frame's height.
bool BandsJoin(const std::vector<std::string>& encoded, std::vector<JpegParts>& parts) {
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (!FindParts(encoded[i], parts[i])) return false;
    const std::size_t h = parts[i].heightAt;
    const bool sameTables = encoded[i].compare(0, h, encoded[0], 0, parts[0].heightAt) == 0 &&
                            parts[i].dataAt - h == parts[0].dataAt - parts[0].heightAt &&
                            encoded[i].compare(h + 2, parts[i].dataAt - h - 2, encoded[0], parts[0].heightAt + 2,
                                               parts[0].dataAt - parts[0].heightAt - 2) == 0;
    if (!sameTables) return false;
  }
  return true;
}

}  // namespace

JpegBandEncoder::JpegBandEncoder(int width, int height, int format, int quality, int bands)
    : width_(width), height_(height), format_(format), quality_(quality) {
  if (width <= 0 || height <= 0) return;
  const int blockRows = (height + kBlockRows - 1) / kBlockRows;
  const int blocksPerRow = (width + kBlockColumns - 1) / kBlockColumns;
  if (bands <= 0) bands = Threads() * kBandsPerThread;
  bands = std::min(bands, blockRows);
  // Every band but the last holds the same number of block rows, and a restart interval of
  // that many blocks fits its 16 bits.
  int rowsPerBand = (blockRows + bands - 1) / std::max(bands, 1);
  rowsPerBand = std::min(rowsPerBand, std::max(1, kMaxRestartInterval / blocksPerRow));
  if (blocksPerRow > kMaxRestartInterval || rowsPerBand >= blockRows) {
    bandRows_ = height;  // one piece
  } else {
    bandRows_ = rowsPerBand * kBlockRows;
    interval_ = rowsPerBand * blocksPerRow;
  }
  encoded_.resize(static_cast<std::size_t>((height + bandRows_ - 1) / bandRows_));
}

JpegBandEncoder::~JpegBandEncoder() = default;

int JpegBandEncoder::Threads() const { return std::clamp(MachineThreads(), 1, kMaxThreads); }

bool JpegBandEncoder::Add(const unsigned char* pixels, int stride, int rows, const JpegRowsDone& done) {
  if (!pixels || rows <= 0 || bandRows_ == 0 || rows > height_ - added_) return false;
  if (added_ + rows < height_ && rows % bandRows_ != 0) return false;
  // The bands on at most kMaxThreads threads, this one among them, each thread taking the
  // next band not yet taken and, when the caller is to hear of its rows, handing them back
  // at once, while they are still at hand. A band that runs out of memory stays empty: the
  // bands then do not join.
  const int first = added_ / bandRows_;
  const int count = (rows + bandRows_ - 1) / bandRows_;
  std::atomic<int> nextBand{0};
  Helpers().Run(std::min(count, kMaxThreads), [&] {
    for (int i; (i = nextBand.fetch_add(1)) < count;) {
      const int top = i * bandRows_;
      const int n = std::min(bandRows_, rows - top);
      std::string& band = encoded_[static_cast<std::size_t>(first + i)];
      try {
        band = Encode(pixels + static_cast<std::ptrdiff_t>(top) * stride, width_, n, stride, format_, quality_);
      } catch (const std::bad_alloc&) {
        band.clear();
      }
      if (done) done(added_ + top, n);
    }
  });
  added_ += rows;
  return true;
}

std::string JpegBandEncoder::Finish() {
  if (bandRows_ == 0 || added_ != height_) return {};
  if (interval_ == 0) return std::move(encoded_.front());  // one piece: the file itself
  std::vector<JpegParts> parts(encoded_.size());
  if (!BandsJoin(encoded_, parts)) return {};

  // The first band's headers stand for all: every band has the same tables, so the headers
  // between the start of the file and the scan differ in the frame's height alone.
  const std::string& first = encoded_[0];
  const JpegParts& p = parts[0];
  // The file's room at once: a string grown piece by piece would take fresh memory, page
  // by page, several times over.
  std::size_t size = p.dataAt + 6 + 2 * encoded_.size();
  for (std::size_t i = 0; i < encoded_.size(); ++i) size += encoded_[i].size() - parts[i].dataAt;
  std::string jpeg;
  jpeg.reserve(size);
  jpeg.append(first, 0, p.sosAt);
  jpeg[p.heightAt] = static_cast<char>(height_ >> 8 & 0xFF);
  jpeg[p.heightAt + 1] = static_cast<char>(height_ & 0xFF);
  // DRI: a restart every band's blocks.
  jpeg += {'\xFF', '\xDD', '\x00', '\x04', static_cast<char>(interval_ >> 8 & 0xFF), static_cast<char>(interval_ & 0xFF)};
  jpeg.append(first, p.sosAt, p.dataAt - p.sosAt);
  for (std::size_t i = 0; i < encoded_.size(); ++i) {
    const std::string& band = encoded_[i];
    jpeg.append(band, parts[i].dataAt, band.size() - 2 - parts[i].dataAt);
    if (i + 1 < encoded_.size()) jpeg += {'\xFF', static_cast<char>(0xD0 + i % 8)};  // RST0 … RST7 in turn
  }
  jpeg += {'\xFF', '\xD9'};
  return jpeg;
}

std::string EncodeJpegInBands(const unsigned char* pixels, int width, int height, int stride, int format,
                              int quality, int bands, const JpegRowsDone& done) {
  if (!pixels || width <= 0 || height <= 0) return {};
  JpegBandEncoder encoder(width, height, format, quality, bands);
  std::string jpeg = encoder.Add(pixels, stride, height, done) ? encoder.Finish() : std::string();
  // Bands that do not join are encoded again in one piece, unless their rows were handed back.
  if (jpeg.empty() && !done) jpeg = Encode(pixels, width, height, stride, format, quality);
  return jpeg;
}
