/*
 * Reads files whole or from the start through one shared path: OpenRegular opens and checks the
 * descriptor, then ReadUpTo gathers bytes until its limit or the end of the file. Descriptor
 * closes the handle on each way out. Failures come back as false with a reason worded to follow a
 * file name.
 */
#include "data/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace astrel {
namespace {

// Returns false so that a caller can record the reason and leave in one statement; why may be
// null.
bool Fail(std::string* why, const std::string& what) {
  if (why) *why = what;
  return false;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// The descriptor closes however the read ends.
struct Descriptor {
  int Fd = -1;
  ~Descriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

// Opens path for reading without waiting on it (O_NONBLOCK keeps a FIFO with
// no writer from blocking open) and checks that it is a regular file.
bool OpenRegular(const std::string& path, Descriptor& d, std::size_t& size, std::string* why) {
  d.Fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (d.Fd < 0) {
    // errno is saved first, because building the strings below may change it.
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return Fail(why, kFileNotFound);
    return Fail(why, std::string("cannot be opened (") + std::strerror(error) + ")");
  }
  struct stat info {};
  // The open descriptor is examined, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(d.Fd, &info) != 0) return Fail(why, std::string("cannot be read (") + std::strerror(errno) + ")");
  if (!S_ISREG(info.st_mode)) return Fail(why, std::string("is ") + KindOf(info.st_mode) + ", not a regular file");
  size = static_cast<std::size_t>(info.st_size);
  return true;
}

// Appends to bytes and counts what is already there towards limit, so the callers clear it first.
// With limit 100000 the first read asks for 65536 bytes and, if that is filled, the next for
// 34464. A file shorter than limit is a success.
bool ReadUpTo(Descriptor& d, std::size_t limit, std::vector<unsigned char>& bytes, std::string* why) {
  unsigned char chunk[65536];
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
    const ssize_t got = ::read(d.Fd, chunk, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(why, std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                     std::string* why) {
  bytes.clear();
  Descriptor d;
  std::size_t size = 0;
  if (!OpenRegular(path, d, size, why)) return false;
  // Refused before reserve, so an oversized file costs no memory.
  if (size > maxBytes) return Fail(why, "is too large (" + std::to_string(size) + " bytes)");
  bytes.reserve(size);
  // One byte past the limit tells a file that grew while being read.
  if (!ReadUpTo(d, maxBytes + 1, bytes, why)) return false;
  if (bytes.size() > maxBytes) return Fail(why, "is too large (it grew while being read)");
  return true;
}

// fileSize is set once the file has passed its checks and may exceed count; on refusal it keeps
// the caller's value.
bool ReadRegularFileStart(const std::string& path, std::size_t count, std::vector<unsigned char>& bytes,
                          std::size_t& fileSize, std::string* why) {
  bytes.clear();
  Descriptor d;
  if (!OpenRegular(path, d, fileSize, why)) return false;
  return ReadUpTo(d, count, bytes, why);
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace astrel
