#pragma once
// "Relação Cheques Emitidos": the cheques of a key list with the titles each
// paid, grouped by supplier, with the sums of each supplier and of the list.
#include <cstdint>
#include <vector>

#include "framework/U_Relatorio_Default.h"
#include "platform/db/TQuery.h"

namespace printing {

class TF_Impressao_Cheque_Duravil;

class TF_Rel_Cheque_Emitido : public framework::TF_Relatorio_Default {
public:
    TF_Rel_Cheque_Emitido(TF_Impressao_Cheque_Duravil& Tela, const std::vector<std::int64_t>& Chaves);

    platform::db::TQuery Q_Relacao;
    framework::report::TReportLabel* L_Banco = nullptr;
    framework::report::TReportLabel* L_SomaFornecedor = nullptr;
    framework::report::TReportLabel* L_SomaTotal = nullptr;

    // Font size 8, then the preview. An empty key list reads nothing.
    void Relaciona();
};

// The movement keys as the text of an IN list ("0" for none, which no key matches).
std::string ListaInChaves(const std::vector<std::int64_t>& Chaves);

}  // namespace printing
