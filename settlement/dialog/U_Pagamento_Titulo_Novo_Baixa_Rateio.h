#pragma once
// The payment of a settlement split into several cheques of a chosen value:
// the panel "Qtd Cheques" / "Valor Cheque" and the box "Cheques" of the
// settlement dialog. The user types the value per cheque; the panel works
// out how many cheques are needed and the amount of the last one, writes
// them into the session's scratch table TORVO_FIN.TEMP_PAG_CHEQUES (which
// the server's cheque settlement reads) and lists them for editing.
//
// Amounts are worked in whole cents: a split computed in binary floating
// point can leave a last cheque of 0.0999999 and a list that never adds up.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

// How a total splits into cheques of one value (both in cents, the value
// above 0): Quantidade cheques, the last (position 1) of Ultimo cents.
struct Rateio {
    std::int64_t Quantidade = 0;
    std::int64_t Ultimo = 0;
};
Rateio CalculaRateio(std::int64_t Total, std::int64_t Valor);
// The most cheques one settlement is split into: three-digit positions. A
// split past it is refused before any row, as a tiny value per cheque
// would otherwise ask for millions of rows.
inline constexpr std::int64_t kMaximoChequesRateio = 999;

// The documents of Quantidade cheques, by position (entry 0 is position 1).
// An unsigned number (leading zeros dropped) counts up from the highest
// position down: position Quantidade carries the number itself. Any other
// text, and a number of zero, is copied to every cheque.
std::vector<std::string> DocumentosRateio(const std::string& Documento, std::int64_t Quantidade);

// An amount as the dialog shows it ("1.234,56": every "." removed, the
// decimal comma), in cents rounded half away from zero; none when the text
// is not a number.
std::optional<std::int64_t> CentavosDoTexto(const std::string& Texto);

// What the panel reads from the settlement dialog it sits in.
struct DadosDoRateio {
    std::function<std::string()> Total;           // the text of "Total"
    std::function<std::string()> Documento;       // the transaction's document
    std::function<std::string()> Nominal;         // the payee
    std::function<bool()> PreDatado;              // "Cheque Pré-Datado Para" checked
    std::function<platform::Value()> Vencimento;  // its due date; Null when none
    std::function<double()> Transacao;            // the payment transaction id
};

class TPainelChequesRateio {
public:
    // The controls are made on Dono (their owner and parent).
    TPainelChequesRateio(platform::ui::TWinControl& Dono, DadosDoRateio Dados);

    platform::ui::TPanel* PanelRateio = nullptr;  // "Qtd Cheques", "Valor Cheque"
    platform::ui::TEdit* EdtValor = nullptr;
    platform::ui::TLabel* lblQtdCheques = nullptr;
    platform::ui::TGroupBox* GroupBoxCheques = nullptr;  // "Cheques"
    platform::ui::TDBGrid* GridCheques = nullptr;
    platform::ui::TColumn* ColunaVencimento = nullptr;  // "Data Vencto"
    platform::db::TQuery Q_Cheques;
    platform::db::TUpdateSQL UpdateCheques;
    platform::db::TDataSource DS_Cheques;

    // Leaving the value: rounded to the cent, checked, split, shown formatted.
    void EdtValorExit(platform::ui::TComponent* Sender);
    // Compares the value with "Total": builds the list, warns, or hides it.
    // The dialog runs it too when the pre-dated choice or its date changes
    // while the list is visible.
    void ValidaValorCheques();
    void GeraChequesRateio();
    // The confirmation's check of the list: it adds up to "Total" and, for a
    // pre-dated payment, every cheque has its due date.
    bool ConfereCheques();
    // The cheque list is in use (the dialog then settles by cheques).
    bool ListaVisivel() const;
    // The panel shown for a cheque species: the value per cheque starts as
    // the total (one cheque) and the count shows "1".
    void MostraPainel(const std::string& ValorCheque);
    // The panel and the cheque list hidden.
    void OcultaPainel();
    bool PainelVisivel() const;

    void Q_ChequesAfterOpen(platform::db::TDataSet* DataSet);
    void Q_ChequesBeforePost(platform::db::TDataSet* DataSet);
    void Q_ChequesAfterPost(platform::db::TDataSet* DataSet);

private:
    DadosDoRateio dados_;
};

}  // namespace settlement
