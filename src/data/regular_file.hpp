#pragma once
// Reading the game's own files (the data set, the pictures). Only a regular
// file is read, and it is opened without blocking: a FIFO, a directory or a
// device in place of a file is refused at once, by what it is.
#include <cstddef>
#include <string>
#include <vector>

namespace astrel {

// The reason given for a path where there is nothing at all.
inline constexpr const char* kFileNotFound = "file not found";

// Reads the whole file into bytes (at most maxBytes). On failure returns
// false and *why (when given) says what is wrong, without the file name:
// kFileNotFound, "is a FIFO, not a regular file", ...
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                     std::string* why);

// Reads at most `count` bytes from the start of the file into bytes and gives
// the file's whole size; the same refusals as ReadRegularFile.
bool ReadRegularFileStart(const std::string& path, std::size_t count, std::vector<unsigned char>& bytes,
                          std::size_t& fileSize, std::string* why);

// True when path names a directory (following links).
bool IsFolder(const std::string& path);

}  // namespace astrel
