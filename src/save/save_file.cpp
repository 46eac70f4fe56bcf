/*
 * Turns a JSON value or finished text into a file in two stages, write then commit, and reads one
 * back through checks that leave parsing for last. Both ways of writing meet in
 * WriteSaveTextTemporary, whose returned name goes to CommitSave; the temporary has to be
 * complete, flushed and closed before that rename. Reading settles the file's kind and size, then
 * emptiness, then nesting. Refusals leave as a SaveError built by Refuse.
 */
#include "save/save_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "data/regular_file.hpp"
#include "save/save_error.hpp"
#include "save/save_nesting.hpp"

namespace astrel {
namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& what) { throw SaveError(path + ": " + what); }

// Reads errno, so it has to run before another system call can overwrite the reason.
std::string SystemReason() { return std::strerror(errno); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number twice, perhaps after it was given to another
  // file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, to learn whether the last of the writing failed.
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor does not close the number again, even when this
    // close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

void WriteAll(int fd, const std::string& text, const std::string& path) {
  std::size_t done = 0;
  // A write may take only part of what it is given: of 10 bytes with 4 taken, the next round
  // offers the 6 from offset 4. An interrupted call is simply repeated.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Refuse(path, "cannot be written: " + SystemReason());
    done += static_cast<std::size_t>(n);
  }
}

// The folder's entry for the renamed file reaches the disk too.
void FlushFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

// Reads JSON for its syntax only, building nothing.
struct SyntaxCheck : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    Byte = position;
    return false;
  }
  std::size_t Byte = 0;
};

// The byte at which the beginning of a file stops being JSON, when it does
// before its end (where it is only cut short).
std::optional<std::size_t> DamagedWithin(std::string_view start) {
  SyntaxCheck check;
  nlohmann::json::sax_parse(start, &check);
  // Running out of input is reported one byte past the end. "[[" gives byte 3 of 2 and counts as
  // merely cut short, while "[x " gives byte 2 of 3 and is damage.
  if (check.Byte >= 1 && check.Byte <= start.size()) return check.Byte;
  return std::nullopt;
}

}  // namespace

std::string WriteSaveTemporary(const std::string& path, const nlohmann::json& save) {
  std::string text;
  // Dumping throws on strings that are not valid UTF-8. The whole text is made before a file is
  // opened, so a failure here leaves nothing to remove.
  try {
    text = save.dump();
  } catch (const nlohmann::json::exception& e) {
    Refuse(path, std::string("the game cannot be written as a save: ") + e.what());
  }
  return WriteSaveTextTemporary(path, text);
}

std::string WriteSaveTextTemporary(const std::string& path, const std::string& line) {
  std::string text = line;
  text += '\n';
  // Staying in the save's own folder lets the rename replace it in one step. A leftover of the
  // same name is emptied by O_TRUNC.
  const std::string temporary = path + ".writing";
  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (out.Get() < 0) Refuse(temporary, "cannot be created: " + SystemReason());
  try {
    WriteAll(out.Get(), text, temporary);
    // The bytes must be on the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(out.Get()) != 0) Refuse(temporary, "cannot be flushed to the disk: " + SystemReason());
    if (!out.Close()) Refuse(temporary, "cannot be written: " + SystemReason());
  } catch (const SaveError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

void CommitSave(const std::string& temporary, const std::string& path) {
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Taken before the unlink, which may change errno.
    const std::string reason = SystemReason();
    ::unlink(temporary.c_str());
    Refuse(path, "cannot take the place of the previous save: " + reason);
  }
  // Comes after the rename, since it is the renamed entry that is to be flushed. A failure is not
  // reported: the new save is already in place.
  FlushFolder(path);
}

void WriteSaveFile(const std::string& path, const nlohmann::json& save) {
  CommitSave(WriteSaveTemporary(path, save), path);
}

void WriteSaveTextFile(const std::string& path, const std::string& text) {
  CommitSave(WriteSaveTextTemporary(path, text), path);
}

nlohmann::json ReadSaveFile(const std::string& path, int deepest) {
  // Only a regular file is read, opened without waiting, so a pipe or a
  // device in the save's place cannot stop the game.
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path, static_cast<std::size_t>(kMaxSaveFileBytes), bytes, &why))
    Refuse(path, why == kFileNotFound ? "no such save" : why);
  if (bytes.empty()) Refuse(path, "is empty");
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const auto at = NestedTooDeepAt(text, deepest)) {
    // Damage before that point is what the file is refused for.
    if (const auto damaged = DamagedWithin(text.substr(0, *at - 1)))
      Refuse(path, "is damaged or cut short (no JSON at byte " + std::to_string(*damaged) + ")");
    Refuse(path, "is no save: its values nest deeper than " + std::to_string(deepest) + " levels at byte " +
                     std::to_string(*at));
  }
  try {
    return nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::parse_error& e) {
    Refuse(path, "is damaged or cut short (no JSON at byte " + std::to_string(e.byte) + ")");
  }
}

}  // namespace astrel
