#pragma once
// The bank's answer to a remittance, as the host's demo and its tests make
// it: a return file in the layout the bank's reader takes, each detail
// carrying the own number where that layout has it, copied from the
// remittance's own place, with an occurrence code and a payment date.
#include <string>
#include <vector>

namespace platform::host {

// Bradesco Pagfor 500: a return header whose 68 is the scheduling flag
// ('0' payments, '1' schedulings) and whose 106 is no remittance mark; the
// remittance's 120-135 and modality, code "BW" (payment) or "BD"
// (scheduling), paid on 17/12/2026; the trailer.
std::vector<std::string> PagforAnswer(const std::vector<std::string>& remessa, char agendamento);
// Unibanco: a header; a type 1 record (own number at 273-282, status 17) for
// each boleto record "1" of the remittance (own number at 44-68), a type 2
// record of kind 0 (own number at 79-93, status 52) for each record "2"
// (68-82); paid on 17/12/2026; a trailer.
std::vector<std::string> UnibancoAnswer(const std::vector<std::string>& remessa);
// Safra 400: a return header (2 not '1'); for each detail a kind "L" record
// with the remittance's kind and key at 38-62, a transfer's key also at
// 121-135, code "13" with second code "00", paid on 17/12/2026; a trailer.
std::vector<std::string> SafraAnswer(const std::vector<std::string>& remessa);

// The lines written as the bank sends them: Windows-1252 bytes, CR LF.
void WriteReturnFile(const std::string& path, const std::vector<std::string>& linhas);

}  // namespace platform::host
