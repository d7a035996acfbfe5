#pragma once
// The Portuguese texts of the conversions that refuse a typed or read text,
// as the platform's own conversions give them; the number's text is
// notANumberMessage in Value.h.
#include <string>
#include <string_view>

namespace platform {

// "'31/02/2024' não é uma data válida"
std::string notADateMessage(std::string_view text);
// "'12a' não é um valor inteiro válido"
std::string notAnIntegerMessage(std::string_view text);

}  // namespace platform
