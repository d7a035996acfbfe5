/*
 * Packs a key and its shift keys into one 16-bit number, turns such numbers into text and back,
 * and keeps the tree of menu entries in which they are looked up. A shortcut reaching a menu is
 * searched for from the root entry downwards, and the entry found is clicked. Parent and child
 * entries point at each other without owning, so inserting, removing and destroying must update
 * both sides.
 */
#include "platform/ui/Menus.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.h"

namespace platform::ui {

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
    // The key keeps only its low 13 bits, so it cannot spill into the three modifier bits.
    TShortCut s = key & 0x1FFF;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

namespace {

struct KeyName {
    const char* name;
    std::uint16_t key;
};

// The platform's names first (they are what ShortCutToText writes), then
// the longer spellings it also reads.
const KeyName kKeyNames[] = {
    {"BkSp", VK_BACK},     {"Tab", VK_TAB},       {"Enter", VK_RETURN},  {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},
    {"PgUp", VK_PRIOR},    {"PgDn", VK_NEXT},     {"End", VK_END},       {"Home", VK_HOME},     {"Left", VK_LEFT},
    {"Up", VK_UP},         {"Right", VK_RIGHT},   {"Down", VK_DOWN},     {"Ins", VK_INSERT},    {"Del", VK_DELETE},
    {"Insert", VK_INSERT}, {"Delete", VK_DELETE}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN},
};

// Tries the name table, then a single letter or digit, then F1 to F24. A lone "F" is taken as the
// letter, and "F25" gives 0.
std::uint16_t keyFromName(std::string_view name) {
    for (const auto& k : kKeyNames)
        if (sameText(name, k.name)) return k.key;
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char ch : name.substr(1)) {
            if (ch < '0' || ch > '9') return 0;
            n = n * 10 + (ch - '0');
        }
        if (n >= 1 && n <= 24) return static_cast<std::uint16_t>(VK_F1 + n - 1);
    }
    return 0;
}

}  // namespace

TShortCut TextToShortCut(std::string_view text) {
    TShortCut mods = 0;
    for (;;) {
        auto take = [&](std::string_view prefix, TShortCut bit) {
            // The strict comparison leaves something after the prefix, so a bare "Ctrl+" is not
            // stripped and fails as a key name. The loop accepts prefixes in any order:
            // "Ctrl+Shift+S" gives 0x4000 | 0x2000 | 0x53 = 0x6053.
            if (text.size() > prefix.size() && sameText(text.substr(0, prefix.size()), prefix)) {
                text.remove_prefix(prefix.size());
                mods |= bit;
                return true;
            }
            return false;
        };
        if (!(take("Ctrl+", scCtrl) || take("Alt+", scAlt) || take("Shift+", scShift))) break;
    }
    const std::uint16_t key = keyFromName(text);
    return key ? static_cast<TShortCut>(key | mods) : 0;
}

std::string ShortCutToText(TShortCut shortCut) {
    const std::uint16_t key = shortCut & 0x1FFF;
    std::string name;
    for (const auto& k : kKeyNames)
        if (k.key == key) {
            name = k.name;
            break;
        }
    // A key that cannot be named gives an empty text, even with modifiers set.
    if (name.empty()) {
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
            name = std::string(1, static_cast<char>(key));
        else if (key >= VK_F1 && key < VK_F1 + 24)
            name = "F" + std::to_string(key - VK_F1 + 1);
        else
            return "";
    }
    std::string out;
    if (shortCut & scShift) out += "Shift+";
    if (shortCut & scCtrl) out += "Ctrl+";
    if (shortCut & scAlt) out += "Alt+";
    return out + name;
}

// ---- TMenuItem ----

TMenuItem::~TMenuItem() {
    // Unlinks both ways, so neither the parent nor the sub-entries keep a pointer to this entry.
    if (parent_) std::erase(parent_->items_, this);
    for (TMenuItem* child : items_) child->parent_ = nullptr;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this) return;
    // Leaving the old parent comes before clamping, because a move within the same menu shortens
    // the list: with three entries, moving the first to index 3 clamps to 2, the end.
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    if (std::erase(items_, item)) item->parent_ = nullptr;
}

int TMenuItem::MenuIndex() const {
    if (!parent_) return -1;
    auto it = std::find(parent_->items_.begin(), parent_->items_.end(), this);
    return static_cast<int>(it - parent_->items_.begin());
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

// Searches depth first in list order, testing sub-entries but not this entry itself. Visibility
// plays no part.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    for (TMenuItem* item : items_) {
        if (!item->enabled_) continue;
        if (item->shortCut_ == shortCut) return item;
        if (TMenuItem* inner = item->FindShortCut(shortCut)) return inner;
    }
    return nullptr;
}

// ---- TMenu ----

TMenu::TMenu(std::string className) : TComponent(std::move(className)), root_(new TMenuItem()) {}

bool TMenu::IsShortCut(TShortCut shortCut) {
    // Entries without a shortcut hold 0, so searching for 0 would click the first of them.
    if (!shortCut) return false;
    TMenuItem* item = root_->FindShortCut(shortCut);
    if (!item) return false;
    item->Click();
    return true;
}

}  // namespace platform::ui
