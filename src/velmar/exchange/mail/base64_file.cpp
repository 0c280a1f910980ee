/*
 * Encodes files and short texts to base64 for mail. Encode64 streams a file through ReadFull,
 * AppendGroups and WriteAll into a fresh temp file. Base64TempFile names that file by the FNV-1a
 * hash of the normalized absolute path. Base64Text encodes bytes held in memory with the same
 * AppendGroups.
 */
#include "velmar/exchange/mail/base64_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "common/file_descriptor.h"
#include "platform/private_temp.h"

namespace velmar {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 996 characters of text per 747 bytes read; a block is a whole number of groups.
constexpr std::size_t kBlockBytes = 747 * 64;

// FNV-1a: a stable name for a path, the same in every run.
std::uint64_t NameHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Each three bytes become four characters, six bits each from the top; a tail of two bytes gives
// three and "=", one byte gives two and "==". For "Ma" (0x4D 0x61), v is 0x4D6100 and the text is
// "TWE=". A full block is a multiple of three bytes, so only a file's last block can carry
// padding, and the blocks join into one text.
void AppendGroups(std::string& out, const unsigned char* bytes, std::size_t count) {
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (count - i == 2) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  } else if (count - i == 1) {
    out += kAlphabet[bytes[i] >> 2];
    out += kAlphabet[(bytes[i] & 3) << 4];
    out += "==";
  }
}

// Reads up to size bytes, fewer only at the end of the file; -1 on an error.
long ReadFull(int fd, unsigned char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return -1;
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<long>(got);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR)
      continue;
    // A write of zero bytes counts as failure, so the loop cannot spin.
    if (n <= 0)
      return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string Base64TempFile(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  if (error)
    full = path;
  // lexically_normal makes "a/./b" and "a/b" give one name; when absolute fails, the path is
  // hashed as given.
  const std::string normal = full.lexically_normal().string();
  char hex[17];
  // Sixteen hex digits and the terminating NUL fill the 17 characters.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(NameHash(normal)));
  return PrivateTempFolder() + "attach_" + hex + ".tmp64";
}

void Encode64(const std::string& arg) {
  const std::string target = Base64TempFile(arg);
  FileDescriptor in(::open(arg.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0)
    throw Base64FileError("cannot read " + arg);
  // Removing any old file first lets O_EXCL with O_NOFOLLOW create a new 0600 file, and fail
  // rather than reuse a file or link that appears at the name.
  if (::unlink(target.c_str()) != 0 && errno != ENOENT)
    throw Base64FileError("cannot replace " + target);
  FileDescriptor out(
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.Get() < 0)
    throw Base64FileError("cannot create " + target);

  std::string block(kBlockBytes, '\0');
  std::string text;
  text.reserve(kBlockBytes / 3 * 4);
  bool ok = true;
  for (;;) {
    const long got =
        ReadFull(in.Get(), reinterpret_cast<unsigned char*>(block.data()), block.size());
    if (got < 0) {
      ok = false;
      break;
    }
    text.clear();
    AppendGroups(text, reinterpret_cast<const unsigned char*>(block.data()),
                 static_cast<std::size_t>(got));
    if (!WriteAll(out.Get(), text)) {
      ok = false;
      break;
    }
    // A short read is the end of the file. A file of an exact multiple of the block makes one more
    // read of 0 bytes, which writes nothing.
    if (static_cast<std::size_t>(got) < block.size())
      break;
  }
  // Close is checked because a write error may first show there; on any failure the partial temp
  // file is removed before the throw.
  if (!out.Close())
    ok = false;
  if (!ok) {
    ::unlink(target.c_str());
    throw Base64FileError("cannot encode " + arg);
  }
}

std::string Base64Text(std::string_view bytes) {
  std::string text;
  // The reserve is the exact output length: 5 bytes give 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  AppendGroups(text, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return text;
}

}  // namespace velmar
