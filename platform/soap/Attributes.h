#pragma once
// The attribute texts handed to the registries: key and quoted value pairs in
// one pair of brackets, joined by a comma and a blank, such as
// [Namespace="urn:x", ArrayItemName="item"]. A quote inside a value is doubled.
#include <string>
#include <utility>
#include <vector>

namespace platform::soap {

constexpr const char* atReturnName = "ReturnName";
constexpr const char* atNamespace = "Namespace";
constexpr const char* atArrayItemName = "ArrayItemName";

using TAttributes = std::vector<std::pair<std::string, std::string>>;

// Pairs with an empty value are left out; no pair at all gives the empty text.
std::string ComposeAttributes(const TAttributes& pairs);
// The pairs in their order. An empty text gives none; a malformed one throws
// std::invalid_argument.
TAttributes ParseAttributes(const std::string& text);
// The value of a key in a text, empty when absent.
std::string AttributeValue(const std::string& text, const std::string& key);

}  // namespace platform::soap
