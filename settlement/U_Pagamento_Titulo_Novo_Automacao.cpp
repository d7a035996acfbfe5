// The settlement screen's operations for a caller that drives it: prepare
// the screen for one title, then settle or cancel it by pressing the same
// buttons a user would. None of them raises: a failure, a refusal or a
// silent abort of the buttons they press is the answer False, after the
// screens showed their messages.
#include <cmath>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

bool tituloBaixado(double sequencialTitulo, bool baixado) {
    auto q =
        interno::Abre(std::string("SELECT COUNT(*) N FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T "
                                  "AND DATA_BAIXA IS ") +
                          (baixado ? "NOT NULL" : "NULL"),
                      {{"T", Value(sequencialTitulo)}});
    return q->FieldByName("N")->AsFloat() > 0;
}

// How many settlement rows of the paid list's current row are left: the
// movement's, the invoice settlement's, or those of the payment transaction
// that rows of received cheques and compensations carry as their key.
// Read before the cancellation and again after it.
struct BaixaDaLinha {
    double movimento = 0, chave = 0;
    bool porTransacao = false;
    double restantes() const {
        auto q = interno::Abre(
            movimento != 0
                ? "SELECT COUNT(*) N FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K"
            : porTransacao
                ? "SELECT COUNT(*) N FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E JOIN TORVO_FIN.PAGAMENTO_FATURA F "
                  "ON F.ID_PAGAMENTO_FATURA = E.ID_PAGAMENTO_FATURA WHERE E.ID_TRANSACAO_PAGAMENTO = :K"
                : "SELECT COUNT(*) N FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = :K",
            {{"K", Value(movimento != 0 ? movimento : chave)}});
        return q->FieldByName("N")->AsFloat();
    }
};

BaixaDaLinha baixaDaLinha(db::TQuery& linhas) {
    BaixaDaLinha b;
    if (!linhas.Active() || linhas.IsEmpty()) return b;
    b.movimento = linhas.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    b.chave = linhas.FieldByName("ID_PAGAMENTO_FATURA")->AsFloat();
    const std::string tipo = linhas.FieldByName("TIPO")->AsString();
    b.porTransacao = tipo == "T" || tipo == "CD";
    return b;
}

}  // namespace

bool TF_Pagamento_Titulo_Novo::InicializaDados(double empresaLocal, double empresa_, double sequencialTitulo,
                                               double codigoTipoBaixa, double /*Desconto*/, platform::DateTime dataBase,
                                               const std::string& Tipo) {
    if (!F_Pagamento_Titulo_Novo) return false;
    try {
        core::AlternaBlocosSQL(Q_Cheque, {"CHAVE"}, true);
        DBLookupComboBox1->SetKeyValue(Value(empresaLocal));
        DBLookupComboBox2->SetKeyValue(Value(empresa_));
        DateEdit3->SetDate(dataBase);
        if (Tipo == "B") {
            ComboBox1->SetItemIndex(crChave);
            ComboBox1Change(ComboBox1);
            Edit1->SetText(platform::FormatFloat("0", sequencialTitulo));
            Edit1Exit(Edit1);
            Q_Tipo_Baixa.Close();
            Q_Tipo_Baixa.ParamByName("tipo_baixa").SetAsFloat(codigoTipoBaixa);
            Q_Tipo_Baixa.Open();
            Edit2->SetText(platform::FormatFloat("0", codigoTipoBaixa));
            Edit2Exit(Edit2);
            return true;
        }
        permite_cancelar = static_cast<int>(interno::Numero(core::BuscaValor(
            "TORVO_RH.FUNCIONARIO", "CANCELAR_LIQUIDACAO", "USERNAME", Value(core::UsuarioBancoDados()))));
        dDataInicial->SetDate(dataBase);
        dDataFinal->SetDate(platform::DateTime(std::floor(core::DataServidor().days())));
        b_ExecutaTitClick(b_ExecutaTit);
        return Q_Cheque.Locate("CHAVE", Value(sequencialTitulo));
    } catch (...) {
        return false;
    }
}

bool TF_Pagamento_Titulo_Novo::executarBaixa(double sequencialTitulo) {
    try {
        SpeedButton3Click(SpeedButton3);
        return tituloBaixado(sequencialTitulo, true);
    } catch (...) {
        return false;
    }
}

// True only when the settlement of the current row is gone: a question
// declined or a refusal leaves it, and a title partly paid before is open
// whether it went or not.
bool TF_Pagamento_Titulo_Novo::executarCancelamento(double sequencialTitulo) {
    if (permite_cancelar != 1) return false;
    try {
        const BaixaDaLinha baixa = baixaDaLinha(Q_Cheque);
        if (baixa.restantes() == 0) return false;
        SpeedButton2Click(SpeedButton2);
        return baixa.restantes() == 0 && tituloBaixado(sequencialTitulo, false);
    } catch (...) {
        return false;
    }
}

void TF_Pagamento_Titulo_Novo::validaSelecaoTitulosExterior() {}

void TF_Pagamento_Titulo_Novo::SelectAll(TDBGrid* Grid) {
    if (!Grid || !Grid->DataSource() || !Grid->DataSource()->DataSet()) return;
    db::TDataSet& d = *Grid->DataSource()->DataSet();
    if (!d.Active() || d.IsEmpty()) return;
    d.DisableControls();
    const auto onde = d.GetBookmark();
    for (d.First(); !d.Eof(); d.Next()) Grid->SelectedRows().SetCurrentRowSelected(true);
    try {
        if (onde) d.GotoBookmark(onde);
    } catch (...) {}
    d.EnableControls();
}

void TF_Pagamento_Titulo_Novo::VerificaEspecieUsuario(const std::string& usuario, double sequencial_titulo_pagar) {
    const Value especie = core::BuscaValor("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_ESPECIE_TITULO",
                                           "SEQUENCIAL_TITULO_PAGAR", Value(sequencial_titulo_pagar));
    auto q = interno::Abre(
        "SELECT COUNT(*) N FROM TORVO_FIN.ESPECIE_TITULO_USUARIO\n"
        " WHERE ID_ESPECIE_TITULO = :E AND USUARIO = :U",
        {{"E", especie}, {"U", Value(usuario)}});
    if (q->FieldByName("N")->AsFloat() > 0) return;
    MessageDlg("O Usuário \"" + usuario + "\", não esta cadastrado na Espécie De Títulos " +
                   (especie.isNull() ? std::string() : platform::FormatFloat("0", interno::Numero(especie))) +
                   " Por favor, verifique!",
               mtWarning, mbOK);
    Abort();
}

}  // namespace settlement
