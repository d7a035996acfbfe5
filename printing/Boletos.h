#pragma once
// Boletos of receivable titles on the banks' pre-printed forms, one title a
// page, on the host's dot-matrix component. Each title printed gets the
// bank's number of the title (from the dataset's first boleto number on)
// and the state 'I', committed before the next title prints.
#include "platform/db/TDataSet.h"
#include "platform/host/Printing.h"

namespace printing {

void ImprimeBoletosNotaSaidaBancoDoBrasil(platform::db::TDataSet** Titulos, platform::host::TRDprint** Impressora);
void ImprimeBoletosNotaSaidaBradesco(platform::db::TDataSet** Titulos, platform::host::TRDprint** Impressora);
void ImprimeBoletosNotaSaidaCredinosp(platform::db::TDataSet** Titulos, platform::host::TRDprint** Impressora);
void ImprimeBoletosNotaSaidaReal(platform::db::TDataSet** Titulos, platform::host::TRDprint** Impressora);
void ImpressaoBoletoMorvela(platform::db::TDataSet** Titulos, platform::host::TRDprint** Impressora);

}  // namespace printing
