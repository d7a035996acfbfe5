#pragma once
// The title modality record (TORVO_FIN.TITULO_PAGAR_MODALIDADE): the query
// the title detail reads the rows with, the title's totals over them, the
// defaults of a new row and the checks made before a row is posted. The
// checks work on the detail's query row; what they need of the title and of
// the modality screen comes in AmbienteModalidade, so that they run with or
// without that screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/Controls.h"

namespace payables {

namespace db = platform::db;
namespace ui = platform::ui;

// The rows of one title (parameter SEQUENCIAL_TITULO_PAGAR): first the eight
// columns that fall back from the row to the title's supplier and then to the
// supplier entity's first active account, then the stored columns, then the
// computed ones.
const std::vector<std::string>& SqlTituloModalidade();
// The title's totals: VALOR_TOTAL (all rows less those whose remittance item
// came back rejected) and VALOR_MODALIDADE_BAIXADA (rows with a settlement).
const std::vector<std::string>& SqlTotalModalidade();

struct TotaisModalidade {
    double ValorTotal = 0;
    double ValorModalidadeBaixada = 0;
};
TotaisModalidade LeTotaisModalidade(const platform::Value& titulo);

// Round(10^Casas × Valor) / 10^Casas on the binary value, halves to even.
double ArredondaValor(int Casas, double Valor);
// A value as the shared formatter's "0.00" shows it, read back: the decimal
// image rounded half away from zero.
double ValorEmCentavos(double valor);

// What the checks read around the row.
struct AmbienteModalidade {
    // The title's values.
    double ValorLiquido = 0, Valor = 0, ValorAberto = 0, ValorAtualizado = 0;
    // The bank's remittance layout as the modality screen loaded it.
    std::string LeiautePagfor;
    // The title's totals, read again for the amount cap.
    std::function<TotaisModalidade()> Totais;
    // The modality screen's boleto fields written into the row; empty when
    // the screen does not exist.
    std::function<void()> SetaValorCampoBoleto;
    // The modality screen's amount field and payment-kind list, focused by
    // the refusals that name them (null: nothing focused).
    ui::TWinControl* CampoValor = nullptr;
    ui::TWinControl* ListaModalidade = nullptr;
};

// A new row of the title: its key from TORVO_FIN.SQ_TITULO_PAGAR_MODALIDADE,
// the credit-to-account kind, zeros, the national index, as its amount the
// part of the title's updated value its live rows do not cover yet, and the
// supplier's account kind ("2" savings, else "1").
void ValoresNovaModalidade(db::TDataSet& linha, const platform::Value& titulo, double valorAtualizado,
                           const platform::Value& fornecedor);

// The favoured party's CNPJ or CPF, when the setting validar_cnpj_cpf is 1
// and the row names a favoured party; a refusal shows its message and aborts.
void ValidaDocumentoFavorecido(db::TDataSet& linha);
// The checks before a row is posted, in their order; each refusal shows its
// message and ends the post with the silent abort, the row left in edit with
// the changes the rules made before it.
void AntesDeGravarModalidade(db::TDataSet& linha, const AmbienteModalidade& ambiente);

}  // namespace payables
