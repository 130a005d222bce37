#include "platform/sdl/StoreJournal.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// The rollback journal's layout: a header padded to the sector size, then records of a page
// number, the page as it was and a checksum.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kJournalHeader = 28;
constexpr std::size_t kSectorSizeAt = 20;
constexpr std::size_t kPageSizeAt = 24;
// SQLite's largest page and sector.
constexpr std::size_t kLargestPage = 65536;
// Where the database header keeps user_version.
constexpr std::size_t kStoreIdAt = 60;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsRollbackJournal(const std::string& journal) {
  return journal.size() >= kJournalHeader &&
         journal.compare(0, sizeof kJournalMagic,
                         std::string(std::begin(kJournalMagic), std::end(kJournalMagic))) == 0;
}

// The store id on the journal's copy of the first page, if it holds one.
std::optional<std::uint32_t> JournalStoreId(const std::string& journal) {
  std::size_t pageSize = BigEndianAt(journal, kPageSizeAt);
  std::size_t at = BigEndianAt(journal, kSectorSizeAt);
  if (pageSize <= kStoreIdAt || pageSize > kLargestPage || at < kJournalHeader ||
      at > kLargestPage) {
    return std::nullopt;
  }
  for (; at + 4 + pageSize <= journal.size(); at += 4 + pageSize + 4) {
    if (BigEndianAt(journal, at) == 1) return BigEndianAt(journal, at + 4 + kStoreIdAt);
  }
  return std::nullopt;
}

std::optional<std::uint32_t> StoreId(const std::string& path) {
  std::string header(kStoreIdAt + 4, '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(header.data(), std::streamsize(header.size()))) return std::nullopt;
  return BigEndianAt(header, kStoreIdAt);
}

bool IsOurJournal(const std::string& path, const std::string& journal) {
  if (!IsRollbackJournal(journal)) return true;  // SQLite plays back nothing from it
  std::optional<std::uint32_t> id = StoreId(path);
  return id && JournalStoreId(journal) == id;
}

std::string FreeName(const std::string& path) {
  std::string candidate = path + ".foreign";
  std::error_code error;
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n) {
    candidate = path + ".foreign-" + std::to_string(n);
  }
  return candidate;
}

// Moves the file out of SQLite's way and says where, or why it could not.
void SetAside(const std::string& file, const std::string& what, ForeignJournals& found) {
  std::string aside = FreeName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  std::string line = what + " " + fs::path(file).filename().string() + " is not this store's; ";
  line += error ? "it could not be moved (" + error.message() + ")"
                : "it was not applied and was moved to " + aside;
  found.report += (found.report.empty() ? "" : "; ") + line;
  if (error) found.cleared = false;
}

}  // namespace

ForeignJournals SetAsideForeignJournals(const std::string& path) {
  ForeignJournals found;
  std::error_code error;
  std::string journal = path + "-journal";
  if (fs::is_regular_file(journal, error) && !IsOurJournal(path, ReadAll(journal))) {
    SetAside(journal, "the journal", found);
  }
  std::string wal = path + "-wal";
  if (fs::exists(fs::symlink_status(wal, error))) SetAside(wal, "the write-ahead log", found);
  return found;
}

}  // namespace platform::sdl
