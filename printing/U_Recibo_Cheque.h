#pragma once
// The receipts of cheques: one per cheque and title description, with the
// sums of its payments, the amount in words of the cheque, the titles paid
// and the place, date and signature lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/ui/Extenso.h"

namespace printing {

class TF_Recibo_Cheque : public platform::report::TReport {
public:
    TF_Recibo_Cheque();

    platform::db::TQuery Q_Recibo;
    std::unique_ptr<platform::ui::TExtenso> Extenso1;

    // The query over the movement keys (nothing for an empty list), with
    // the account and the company bound.
    bool Consulta(const std::vector<std::int64_t>& Chaves, const platform::Value& Conta,
                  const platform::Value& Empresa);
};

// "CURITIBA, 05 de MARÇO de 2024": the city in capitals and the date's
// day, month in capitals and year.
std::string LocalDataRecibo(const std::string& Cidade, const std::string& Data);

}  // namespace printing
