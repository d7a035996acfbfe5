#pragma once
// The texts the grid and editor pack shows by itself (empty-grid notice,
// group box, filter captions, navigator hints), kept as a key-to-text table
// so a localizer can put a language of its own over the built-in English.
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// The text of Key: the override when one is set, else the built-in text;
// "" for an unknown key.
std::string cxGetResourceString(std::string_view key);
// Overrides the text of a key (known or not).
void cxSetResourceString(std::string_view key, std::string text);
// Every override dropped: the built-in texts again.
void cxResetResourceStrings();
// The keys of the built-in texts, in their fixed order.
std::vector<std::string> cxBuiltInResourceKeys();

}  // namespace platform::ui
