#include "menu/family.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "names/settings_keys.hpp"

namespace ms::family {
namespace {

using engine::N_;

constexpr std::array<std::string_view, kPictures> kAnimals{
    N_("Cat"), N_("Dog"), N_("Rabbit"), N_("Bear"), N_("Owl"), N_("Fox"), N_("Frog"), N_("Panda")};

// Characters of UTF-8 text: every byte that does not continue one.
std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  }));
}

// A control character, also one of the C1 set written in UTF-8 (U+0080 to U+009F).
bool holdsControlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return true;
    if (byte == 0xc2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9f) return true;
    }
  }
  return false;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string pictureFile(int picture) {
  return "animal-" + std::to_string(std::clamp(picture, 0, kPictures - 1)) + ".png";
}

std::string_view pictureName(int picture) {
  return kAnimals[static_cast<std::size_t>(std::clamp(picture, 0, kPictures - 1))];
}

std::string tidyName(std::string_view typed) {
  std::string name;
  for (const char c : typed) {
    if (c == ' ' && (name.empty() || name.back() == ' ')) continue;
    name += c;
  }
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::optional<std::string_view> nameProblem(std::string_view name,
                                            const std::vector<ChildRecord>& children,
                                            std::int64_t self) {
  if (name.empty()) return N_("Type a name first");
  if (holdsControlCharacters(name)) return N_("A name is letters and spaces only");
  if (characters(name) > kLongestName) return N_("A name has at most 16 letters");
  for (const ChildRecord& c : children) {
    if (c.id != self && sameName(c.name, name)) return N_("Another child has this name");
  }
  return std::nullopt;
}

std::vector<ChildRecord> children(engine::Engine& e) {
  return e.journal().children();
}

std::int64_t current(engine::Engine& e) {
  return e.journal().currentChild();
}

std::optional<ChildRecord> currentChild(engine::Engine& e) {
  const std::int64_t id = current(e);
  for (ChildRecord& c : children(e)) {
    if (c.id == id) return std::move(c);
  }
  return std::nullopt;
}

std::optional<std::string_view> keep(engine::Engine& e, ChildRecord child) {
  const std::vector<ChildRecord> all = children(e);
  child.name = tidyName(child.name);
  child.picture = std::clamp(child.picture, 0, kPictures - 1);
  if (auto problem = nameProblem(child.name, all, child.id)) return problem;
  if (child.id == 0) {
    if (all.size() >= static_cast<std::size_t>(kMostChildren)) {
      return N_("A family has at most 8 children");
    }
    // The first name given is the child who has played so far.
    if (all.empty()) child.id = progress::kFirstChild;
  }
  if (!e.journal().keepChild(child)) return N_("The progress book could not keep the name");
  return std::nullopt;
}

void choose(engine::Engine& e, std::int64_t child) {
  // A quiz left for the menu is the one child's who left it: the quiz in
  // memory is the game's, so another child must not continue it, and it is
  // not kept for the first child's return either (as after a restart).
  if (child != current(e)) e.settings().write(keys::kResume, 0);
  if (settings::ChildStores* stores = e.childStores()) stores->use(child);
  e.journal().useChild(child);
  e.journal().markChosen(child);
}

std::optional<std::string_view> remove(engine::Engine& e, std::int64_t child) {
  const std::vector<ChildRecord> all = children(e);
  if (all.size() < 2) return N_("One child always stays");
  if (!e.journal().setChildAside(child)) return N_("The progress book could not remove the child");
  if (current(e) == child) {
    const auto next = std::find_if(all.begin(), all.end(),
                                   [child](const ChildRecord& c) { return c.id != child; });
    choose(e, next->id);
  }
  return std::nullopt;
}

}  // namespace ms::family
