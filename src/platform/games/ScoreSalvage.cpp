#include "platform/games/ScoreSalvage.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Rows = std::map<std::int64_t, ScoreStore::Entry>;

constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kFileHeader = 100;  // on the first page, before its page header
constexpr unsigned char kTableLeaf = 0x0D;
constexpr std::size_t kLeafHeader = 8;
constexpr std::size_t kMinUsable = 480;      // the least a page may keep for the b-tree, reserved bytes aside
constexpr std::size_t kMaxLocalMargin = 35;  // a table leaf cell's payload stays on its page up to usable size - 35

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t n) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < n; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Takes the bytes of one field off the front of `rest`; false when too few are left.
bool Take(std::string_view& rest, std::size_t n, std::string_view& taken) {
  if (rest.size() < n) return false;
  taken = rest.substr(0, n);
  rest.remove_prefix(n);
  return true;
}

// The file format's variable-length integer: seven bits a byte, high bit set while more follow, the ninth
// byte's eight bits all used.
std::optional<std::uint64_t> Varint(std::string_view& rest) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9 && !rest.empty(); ++i) {
    auto byte = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (i == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return value;
  }
  return std::nullopt;
}

bool IsText(std::uint64_t type) { return type >= 13 && type % 2 == 1; }
bool IsInteger(std::uint64_t type) { return (type >= 1 && type <= 6) || type == 8 || type == 9; }

std::size_t IntegerSize(std::uint64_t type) {
  constexpr std::size_t sizes[] = {0, 1, 2, 3, 4, 6, 8};
  return type <= 6 ? sizes[type] : 0;
}

std::int64_t Integer(std::uint64_t type, std::string_view bytes) {
  if (type == 8 || type == 9) return type == 9 ? 1 : 0;
  const std::size_t n = bytes.size();
  std::uint64_t value = BigEndian(bytes, 0, n);
  if (n < 8 && value >> (8 * n - 1)) value |= ~std::uint64_t{0} << (8 * n);  // sign-extend
  return static_cast<std::int64_t>(value);
}

// One record of the scores table: (id, board, score, sent_at), the id kept as the row id and stored as NULL.
std::optional<ScoreStore::Entry> Record(std::string_view payload) {
  std::string_view rest = payload;
  auto headerSize = Varint(rest);
  const std::size_t used = payload.size() - rest.size();
  if (!headerSize || *headerSize < used || *headerSize > payload.size()) return std::nullopt;
  std::string_view header = payload.substr(used, *headerSize - used);
  std::string_view body = payload.substr(*headerSize);
  std::vector<std::uint64_t> types;
  while (!header.empty() && types.size() < 5) {
    auto type = Varint(header);
    if (!type) return std::nullopt;
    types.push_back(*type);
  }
  if (types.size() != 4 || types[0] != 0 || !IsText(types[1]) || !IsInteger(types[2]) || !IsText(types[3]))
    return std::nullopt;
  std::string_view board, score, sentAt;
  if (!Take(body, (types[1] - 13) / 2, board) || !Take(body, IntegerSize(types[2]), score) ||
      !Take(body, (types[3] - 13) / 2, sentAt) || !body.empty())
    return std::nullopt;
  return ScoreStore::Entry{std::string(board), Integer(types[2], score), std::string(sentAt), {}};
}

// The rows of one table leaf page; `page` is the page's usable part, its header at `headerAt`.
void ReadLeaf(std::string_view page, std::size_t headerAt, Rows& rows) {
  if (page.size() < headerAt + kLeafHeader || static_cast<unsigned char>(page[headerAt]) != kTableLeaf) return;
  const std::size_t cells = BigEndian(page, headerAt + 3, 2);
  const std::size_t pointersEnd = headerAt + kLeafHeader + 2 * cells;
  if (pointersEnd > page.size()) return;
  for (std::size_t i = 0; i < cells; ++i) {
    const std::size_t at = BigEndian(page, headerAt + kLeafHeader + 2 * i, 2);
    if (at < pointersEnd || at >= page.size()) continue;
    std::string_view cell = page.substr(at);
    auto size = Varint(cell);
    auto id = Varint(cell);
    std::string_view payload;
    // A payload longer than a page keeps only its start here and goes on in overflow pages: not ours.
    if (!size || !id || *size > page.size() - kMaxLocalMargin || !Take(cell, *size, payload)) continue;
    if (auto entry = Record(payload)) rows.emplace(static_cast<std::int64_t>(*id), std::move(*entry));
  }
}

Rows Scan(std::string_view file, std::size_t pageSize, std::size_t reserved) {
  Rows rows;
  if (reserved > pageSize - kMinUsable) return rows;
  for (std::size_t at = 0; at + pageSize <= file.size(); at += pageSize)
    ReadLeaf(file.substr(at, pageSize - reserved), at == 0 ? kFileHeader : 0, rows);
  return rows;
}

// The page size the file's header gives, or none when the header is damaged.
std::optional<std::size_t> HeaderPageSize(std::string_view file) {
  if (file.size() < kFileHeader || file.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::size_t size = BigEndian(file, 16, 2);
  if (size == 1) size = 65536;
  if (size < 512 || size > 65536 || (size & (size - 1))) return std::nullopt;
  return size;
}

}  // namespace

Rows ScoreSalvage::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (auto pageSize = HeaderPageSize(file)) return Scan(file, *pageSize, static_cast<unsigned char>(file[20]));
  // Without a header, each possible page size is tried and the one that reads the most rows kept.
  Rows best;
  for (std::size_t pageSize = 512; pageSize <= 65536; pageSize *= 2)
    if (Rows rows = Scan(file, pageSize, 0); rows.size() > best.size()) best = std::move(rows);
  return best;
}

}  // namespace platform
