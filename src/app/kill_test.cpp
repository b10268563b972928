/*
 * Runs a crash test of the preference store in two halves. The writer draws random changes from a
 * seed, puts a begin note and an acknowledge note around each, and goes on until it is killed. The
 * checker replays the acknowledged notes over the last checked model and compares each listed key
 * with the store on disk. The begin note must come before the store is touched and the
 * acknowledgement after the store has taken the change: that order leaves one change at most in
 * doubt. Model and notes move forward after a good check, so a failed one can be repeated.
 */
#include "app/kill_test.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/session.h"
#include "game/state/global_values.h"
#include "platform/content/content_error.h"
#include "platform/core/bit_cast.h"
#include "platform/core/uniform.h"
#include "platform/services/prefs.h"
#include "platform/services/prefs_store.h"

namespace vx::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAcks = "kill-acks.log";
constexpr const char* kModel = "kill-model.txt";
constexpr const char* kStore = "prefs.sqlite";

// The game's own keys, and keys no text field would give: empty, with blanks, not ASCII, with
// a NUL inside.
const std::vector<std::string>& all_keys() {
  // Both halves use this list: the writer picks from it by index and the checker walks it.
  // Reordering it changes what a given seed writes, and a key taken out is no longer compared even
  // if the notes mention it.
  static const std::vector<std::string> keys = [] {
    // The explicit length 10 keeps the bytes after the NUL; built from the bare literal, the last
    // key would end at "nul".
    std::vector<std::string> k = {"cleaned",
                                  "ItemHint",
                                  "coins",
                                  "LevelCount",
                                  "0",
                                  "1",
                                  "2",
                                  "3",
                                  "4",
                                  "5",
                                  "isfirsttime",
                                  "slider1",
                                  "slider2",
                                  "LatestAds1",
                                  "AdsIndex0",
                                  "AdsIndex1",
                                  "AdsIndex2",
                                  "Money",
                                  "level",
                                  "gameRated",
                                  "",
                                  "two words",
                                  "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
                                  std::string("nul\0inside", 10)};
    for (int i = 0; i < 24; ++i) k.push_back("kt" + std::to_string(i));
    return k;
  }();
  return keys;
}

// What a key holds: nothing, an int, or a float (by its bits, so that -0 and NaN count).
struct Stored {
  enum class Kind { Absent, Int, Float };
  Kind kind = Kind::Absent;
  std::uint32_t bits = 0;

  // Any NaN equals any other NaN, whatever its payload, while 0 and -0 differ because their bits
  // do (0 and 0x80000000). Two absent values are equal without a look at bits.
  bool operator==(const Stored& o) const {
    if (kind != o.kind) return false;
    if (kind == Kind::Float && std::isnan(as_float()) && std::isnan(o.as_float())) return true;
    return kind == Kind::Absent || bits == o.bits;
  }
  float as_float() const { return vx::bit_cast<float>(bits); }
  int as_int() const { return vx::bit_cast<int>(bits); }
  std::string text() const {
    switch (kind) {
      case Kind::Int:
        return "int " + std::to_string(as_int());
      case Kind::Float: {
        char buf[64];
        // Nine significant digits tell any two finite floats apart; the hex shows what they
        // cannot, such as which NaN it is.
        std::snprintf(buf, sizeof buf, "float %.9g (0x%08x)", static_cast<double>(as_float()),
                      bits);
        return buf;
      }
      default:
        return "absent";
    }
  }
};

using Model = std::map<std::string, Stored>;

struct Change {
  enum class Op { WriteInt, WriteFloat, Delete, Save };
  Op op = Op::Save;
  std::string key;
  std::uint32_t bits = 0;

  // Replays one change on the model. A write replaces the kind along with the bits, so a float
  // written over an int leaves a float; deleting an absent key changes nothing.
  void apply_to(Model& m) const {
    if (op == Op::Save) return;
    if (op == Op::Delete) {
      m.erase(key);
      return;
    }
    m[key] = {op == Op::WriteInt ? Stored::Kind::Int : Stored::Kind::Float, bits};
  }
};

// Keys in the notes: "k" and the bytes in hex, so that any key is one word.
std::string key_word(const std::string& key) {
  // "ab" becomes k6162 and the empty key a lone k. The loop takes unsigned chars because a
  // negative char, shifted, would index outside digits.
  static const char* digits = "0123456789abcdef";
  std::string out = "k";
  for (unsigned char c : key) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::optional<std::string> key_from_word(const std::string& word) {
  // A word from key_word has odd length: the k and two digits for each byte.
  if (word.empty() || word[0] != 'k' || word.size() % 2 == 0) return std::nullopt;
  std::string key;
  for (std::size_t i = 1; i + 1 < word.size(); i += 2) {
    unsigned byte = 0;
    const char* at = word.data() + i;
    // from_chars stops at the first character that is no hex digit, so "4g" would pass as 4;
    // comparing the end pointer refuses it.
    if (std::from_chars(at, at + 2, byte, 16).ptr != at + 2) return std::nullopt;
    key += static_cast<char>(byte);
  }
  return key;
}

// The letter is picked by the enum's number, so ops must keep the order of Change::Op. An int 5
// for "coins" gives "i k636f696e73 5"; floats are written as their bits too, so 1.0 ends in
// 1065353216.
std::string change_text(const Change& c) {
  static const char* ops = "ifds";
  std::string out(1, ops[static_cast<int>(c.op)]);
  if (c.op != Change::Op::Save) out += " " + key_word(c.key);
  if (c.op == Change::Op::WriteInt || c.op == Change::Op::WriteFloat)
    out += " " + std::to_string(c.bits);
  return out;
}

// Reads back what change_text wrote, from where the stream stands after the tag and number. A
// default Change is already a save, so "s" needs nothing more.
std::optional<Change> parse_change(std::istringstream& in) {
  std::string op, word;
  std::uint64_t bits = 0;
  in >> op;
  Change c;
  if (op == "s") return c;
  if (op.size() != 1 || std::string("ifd").find(op[0]) == std::string::npos || !(in >> word))
    return std::nullopt;
  auto key = key_from_word(word);
  if (!key) return std::nullopt;
  c.key = *key;
  c.op = op == "i" ? Change::Op::WriteInt : op == "f" ? Change::Op::WriteFloat : Change::Op::Delete;
  if (c.op != Change::Op::Delete) {
    // Read as 64 bits so that a number too large for 32 is refused instead of cut down.
    if (!(in >> bits) || bits > UINT32_MAX) return std::nullopt;
    c.bits = static_cast<std::uint32_t>(bits);
  }
  return c;
}

// ---- the writer ----

std::uint32_t draw_int(std::mt19937_64& rng) {
  static const int edges[] = {0, 1, -1, 5, 100, INT_MAX, INT_MIN, INT_MAX - 1};
  // One draw in five is an edge value; the others are the low 32 bits of a random number, so all
  // ints can occur.
  if (rng() % 5 == 0) return vx::bit_cast<std::uint32_t>(edges[rng() % std::size(edges)]);
  return static_cast<std::uint32_t>(rng());
}

std::uint32_t draw_float(std::mt19937_64& rng) {
  // Quiet and signalling NaN, the infinities, -0, the smallest subnormal, the largest float.
  static const std::uint32_t edges[] = {0x7fc00000u, 0x7f800001u, 0x7f800000u, 0xff800000u,
                                        0x80000000u, 0x00000001u, 0x7f7fffffu};
  // One in five is an edge; the rest split evenly between raw bit patterns, which may be NaN or
  // huge, and ordinary values drawn between 0 and 1.
  if (rng() % 5 == 0) return edges[rng() % std::size(edges)];
  if (rng() % 2 == 0) return static_cast<std::uint32_t>(rng());
  return vx::bit_cast<std::uint32_t>(vx::uniform_real(rng, 0.0f, 1.0f));
}

Change draw_change(std::mt19937_64& rng) {
  const auto& keys = all_keys();
  Change c;
  // Out of 100 draws, on average 2 are saves, 20 deletes, 40 ints and 38 floats. A save returns
  // before a key is drawn, so changes use up different amounts of the random sequence.
  const unsigned r = rng() % 100;
  if (r < 2) return c;  // save
  c.key = keys[rng() % keys.size()];
  if (r < 22) {
    c.op = Change::Op::Delete;
  } else if (r < 62) {
    c.op = Change::Op::WriteInt;
    c.bits = draw_int(rng);
  } else {
    c.op = Change::Op::WriteFloat;
    c.bits = draw_float(rng);
  }
  return c;
}

// Ints of the three keys GlobalValues views go through it, as the game would write them.
void make(const Change& c) {
  const int value = vx::bit_cast<int>(c.bits);
  switch (c.op) {
    case Change::Op::Save:
      Prefs::save();
      return;
    case Change::Op::Delete:
      Prefs::remove(c.key);
      return;
    case Change::Op::WriteFloat:
      Prefs::set_float(c.key, vx::bit_cast<float>(c.bits));
      return;
    case Change::Op::WriteInt:
      // Only ints take this route: a float or a delete for "Money" goes to Prefs as for any other
      // key.
      if (c.key == "Money")
        GlobalValues::currentMoney(value);
      else if (c.key == "level")
        GlobalValues::currentLevel(value);
      else if (c.key == "gameRated")
        GlobalValues::gameRated(value);
      else
        Prefs::set_int(c.key, value);
      return;
  }
}

// Straight to the file, unbuffered: a note written is a note kept when the process is killed.
bool note(int fd, const std::string& line) {
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped. Zero or
    // an error counts as failure.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// ---- the check ----

Stored read_stored(const PrefsStore& store, const std::string& key) {
  if (!store.has_key(key)) return {};
  // Two different defaults reveal the type. A stored int 7 answers 7 both times; when the answers
  // differ, as 0 and then 1, the key is read as a float. One question would not do, since a stored
  // 0 looks like the default 0.
  const int a = store.get_int(key, 0);
  if (a == store.get_int(key, 1)) return {Stored::Kind::Int, vx::bit_cast<std::uint32_t>(a)};
  return {Stored::Kind::Float, vx::bit_cast<std::uint32_t>(store.get_float(key, 0))};
}

// A missing file gives an empty model, which is what the first check starts from.
Model read_model(const fs::path& file) {
  Model m;
  std::ifstream in(file);
  std::string word, kind;
  std::uint64_t bits = 0;
  while (in >> word >> kind >> bits) {
    if (auto key = key_from_word(word))
      m[*key] = {kind == "i" ? Stored::Kind::Int : Stored::Kind::Float,
                 static_cast<std::uint32_t>(bits)};
  }
  return m;
}

bool write_model(const fs::path& file, const Model& m) {
  // The new model is written beside the old one and renamed over it, so a failed write leaves the
  // old one whole. The inner block closes the stream before the rename.
  const fs::path tmp = file.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::trunc);
    for (const auto& [key, v] : m)
      out << key_word(key) << (v.kind == Stored::Kind::Int ? " i " : " f ") << v.bits << "\n";
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  return !ec;
}

// When problem is set, reading stopped there and the check gives up without opening the store.
struct Notes {
  std::vector<Change> acknowledged;
  std::size_t writes = 0;           // acknowledged sets and deletes (saves are not writes)
  std::optional<Change> in_flight;  // begun, not acknowledged: the process died during it
  std::string problem;
};

// Only whole lines count: the kill may cut the last one short.
Notes read_notes(const fs::path& file) {
  Notes notes;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeps the text up to the last newline. With no newline rfind gives npos, and npos + 1 wraps to
  // 0, so nothing is kept.
  std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
  std::string line, tag;
  std::uint64_t seq = 0, begun = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    words >> tag >> seq;
    // Notes must alternate: a B while nothing is in flight, then an A with the same number.
    // Anything else is a problem, including the R note of a refused change and a B following an
    // unacknowledged B. A check is therefore needed between a kill and the next writer run on the
    // same folder.
    if (tag == "B" && !notes.in_flight) {
      notes.in_flight = parse_change(words);
      begun = seq;
      if (!notes.in_flight) notes.problem = "unreadable note: " + line;
    } else if (tag == "A" && notes.in_flight && seq == begun) {
      if (notes.in_flight->op != Change::Op::Save) ++notes.writes;
      notes.acknowledged.push_back(*notes.in_flight);
      notes.in_flight.reset();
    } else {
      notes.problem = "note out of order: " + line;
    }
    if (!notes.problem.empty()) break;
  }
  return notes;
}

std::vector<fs::path> moved_aside(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  // rfind from position 0 is a "starts with" test. A folder that cannot be read gives an empty
  // list, not an exception.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().rfind(std::string(kStore) + ".corrupt-", 0) == 0)
      found.push_back(e.path());
  return found;
}

}  // namespace

// Returns 0 when the parent is gone, 2 when the session, notes or store cannot be used, and 3 when
// the store refuses a change.
int run_kill_test_writer(const fs::path& dir, std::uint64_t seed) {
  Session session({dir, seed, true});
  if (!session.content_errors().empty()) {
    std::fprintf(stderr, "%s", to_text(session.content_errors()).c_str());
    return 2;
  }
  const int fd = ::open((dir / kAcks).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  PrefsStore* store = Prefs::bound();
  if (fd < 0 || !store) {
    std::fprintf(stderr, "kill-test write: cannot open %s or the store\n", (dir / kAcks).c_str());
    return 2;
  }
  std::mt19937_64 rng(seed);
  // When the parent exits, the system gives this process another one, so a changed parent id means
  // the script is gone. It is looked at between batches, not between changes.
  const pid_t parent = ::getppid();
  std::uint64_t seq = 0;
  // Until killed; a writer whose script has gone stops by itself.
  while (::getppid() == parent) {
    // From 1 to 32 changes go before each frame, so a kill can fall at varying distances from the
    // frame's own work.
    const int batch = 1 + static_cast<int>(rng() % 32);
    for (int i = 0; i < batch; ++i) {
      const Change c = draw_change(rng);
      const std::string n = std::to_string(++seq);
      if (!note(fd, "B " + n + " " + change_text(c))) return 2;
      make(c);
      // An A note promises that the change is in the file, so it is written only when nothing is
      // left pending.
      if (store->pending_changes() != 0) {
        note(fd, "R " + n + " " + store->unsaved_reason());
        std::fprintf(stderr, "kill-test write: the store refused a change: %s\n",
                     store->unsaved_reason().c_str());
        return 3;
      }
      if (!note(fd, "A " + n)) return 2;
    }
    session.engine().run_frames(1);
  }
  return 0;
}

int run_kill_test_check(const fs::path& dir) {
  Model model = read_model(dir / kModel);
  const Notes notes = read_notes(dir / kAcks);
  if (!notes.problem.empty()) {
    std::printf("kill-test check: %s\n", notes.problem.c_str());
    return 1;
  }
  for (const Change& c : notes.acknowledged) c.apply_to(model);

  // Looked at before and after opening, so that a copy left from earlier counts as damage just as
  // one that appears during the open.
  const bool aside_before = !moved_aside(dir).empty();
  auto store = PrefsStore::open(dir / kStore);
  const std::vector<fs::path> aside = moved_aside(dir);
  std::string damage;
  if (aside_before || !aside.empty())
    damage = "the store was moved aside" +
             (aside.empty() ? std::string() : " (" + aside.front().filename().string() + ")");
  else if (!store->unsaved_reason().empty() || store->pending_changes() != 0)
    damage = "the store cannot be written: " + store->unsaved_reason();

  int lost = 0;
  for (const std::string& key : all_keys()) {
    const Stored found = read_stored(*store, key);
    const auto it = model.find(key);
    const Stored want = it == model.end() ? Stored{} : it->second;
    // Either outcome is right for the change in flight. If the model has Money at 5 and the notes
    // begin a write of 9, both 5 and 9 pass, while 7 falls through to the comparison below. What
    // was found goes into the model, so the next check expects exactly that. A save in flight
    // changes no key and needs no such allowance.
    if (notes.in_flight && notes.in_flight->op != Change::Op::Save && notes.in_flight->key == key) {
      Model after = model;
      notes.in_flight->apply_to(after);
      const auto a = after.find(key);
      const Stored landed = a == after.end() ? Stored{} : a->second;
      if (found == want || found == landed) {
        // Absent keys are left out of the model: write_model knows only "i" and "f" and would
        // record one as a float.
        if (found == Stored{})
          model.erase(key);
        else
          model[key] = found;
        continue;
      }
    }
    if (!(found == want)) {
      ++lost;
      std::printf("kill-test check: key %s holds %s, the acknowledged writes say %s\n",
                  key_word(key).c_str(), found.text().c_str(), want.text().c_str());
    }
  }
  store.reset();
  std::printf("kill-test check: %zu acknowledged writes, %zu keys checked, %d lost, %s\n",
              notes.writes, all_keys().size(), lost,
              damage.empty() ? "store clean" : ("DAMAGED: " + damage).c_str());
  if (lost != 0 || !damage.empty()) return 1;  // notes and model kept: the check replays
  // The model is written before the notes are removed. A stop between the two is harmless to the
  // count: each change sets a fixed value, so replaying it ends in the same state. The other order
  // could lose acknowledged changes.
  if (!write_model(dir / kModel, model)) {
    std::printf("kill-test check: cannot write %s\n", (dir / kModel).c_str());
    return 1;
  }
  std::error_code ec;
  fs::remove(dir / kAcks, ec);
  return 0;
}

}  // namespace vx::app
