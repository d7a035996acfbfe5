/*
 * Runs a dialog that looks up cheque movements of the account chosen on the main cheque screen and
 * puts the confirmed ones into that screen's WORK_CHEQUE. B_ConsultaClick checks the period and
 * calls consulta, which fills Movimentos with the query's rows minus those already listed;
 * B_OKClick then takes the current row of Movimentos into the list. State is shared with the
 * screen through tela_: seq_conta is read, WORK_CHEQUE is read and written, so the screen must
 * outlive the dialog and have its account set before a query. The dialog stays open after a
 * confirmation, so several cheques can be added in turn.
 */
#include "printing/U_Impressao_Cheque_Adiciona_Duravil.h"

#include <set>

#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"
#include "printing/U_Impressao_Cheque_Duravil.h"

namespace printing {

using namespace platform::ui;
using platform::Value;
using Row = platform::db::TMemTable::Row;

TF_Impressao_Cheque_Adiciona_Duravil::TF_Impressao_Cheque_Adiciona_Duravil(TF_Impressao_Cheque_Duravil& Tela)
    : TForm("TF_Impressao_Cheque_Adiciona_Duravil"),
      Movimentos({{"DOCUMENTO", platform::DataType::String, 30},
                  {"NOMINAL", platform::DataType::String, 40},
                  {"VALOR", platform::DataType::Float},
                  {"SEQUENCIAL_MOVIMENTO_BANCARIO", platform::DataType::Integer}}),
      tela_(Tela) {
    SetCaption("Adicionar Cheques");
    // Assigns only the ToolBarFrame part of this object. It has to come before the AddToolButton
    // calls, which dereference ToolBar1.
    static_cast<framework::ToolBarFrame&>(*this) = framework::BuildToolBarFrame(*this, 67, 26);
    B_OK = framework::AddToolButton(*this, *ToolBar1, "B_OK", "&OK");
    B_Cancela = framework::AddToolButton(*this, *ToolBar1, "B_Cancela", "&Cancela");
    auto radio = [this](const char* nome, const char* texto) {
        auto* r = Create<TRadioButton>(this, nome);
        r->SetParent(this);
        r->SetCaption(texto);
        r->OnClick = [this](TComponent* s) { RB_Click(s); };
        return r;
    };
    RB_NaoImpressos = radio("RB_NaoImpressos", "Não Impressos");
    RB_Impressos = radio("RB_Impressos", "Impressos");
    auto data = [this](const char* nome) {
        auto* d = Create<TcxDateEdit>(this, nome);
        d->SetParent(this);
        d->SetEnabled(false);
        return d;
    };
    E_DataInicial = data("E_DataInicial");
    E_DataFinal = data("E_DataFinal");
    B_Consulta = Create<TSpeedButton>(this, "B_Consulta");
    B_Consulta->SetParent(this);
    B_Consulta->SetHint("Executa a consulta");
    Movimentos.SetName("Movimentos");
    Movimentos.SetIndexFieldNames("DOCUMENTO");
    DS_Movimentos.SetDataSet(&Movimentos);
    DBGrid1 = Create<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetDataSource(&DS_Movimentos);
    DBGrid1->ReadOnlyGrid = true;
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    for (const Coluna& c : {Coluna{"DOCUMENTO", "Nº"}, Coluna{"NOMINAL", "Nominal"}, Coluna{"VALOR", "Valor"},
                            Coluna{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Movimento"}}) {
        TColumn* col = DBGrid1->AddColumn();
        col->FieldName = c.campo;
        col->Title.Caption = c.titulo;
    }
    // The radios already carry RB_Click, which uses both date fields, so the first choice is made
    // only once those fields exist.
    RB_NaoImpressos->SetChecked(true);
    B_OK->SetEnabled(false);
    B_Consulta->OnClick = [this](TComponent* s) { B_ConsultaClick(s); };
    B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TComponent*) { Close(); };
    // A double click follows the same rule as the button: nothing happens until a query has
    // returned rows and enabled B_OK.
    DBGrid1->OnDblClick = [this](TComponent* s) {
        if (B_OK->Enabled()) B_OKClick(s);
    };
}

// The period belongs to printed cheques only. Going back to the unprinted ones empties both dates,
// so an old period has to be typed again before it can be used.
void TF_Impressao_Cheque_Adiciona_Duravil::RB_Click(TComponent*) {
    const bool impressos = RB_Impressos->Checked();
    E_DataInicial->SetEnabled(impressos);
    E_DataFinal->SetEnabled(impressos);
    if (!impressos) {
        E_DataInicial->SetDate(platform::DateTime());
        E_DataFinal->SetDate(platform::DateTime());
    }
}

void TF_Impressao_Cheque_Adiciona_Duravil::B_ConsultaClick(TComponent*) {
    if (RB_Impressos->Checked()) {
        if (E_DataInicial->Date().isZero() || E_DataFinal->Date().isZero()) {
            MessageDlg("Período inicial e/ou final não pode ficar em branco !", mtError, mbOK);
            E_DataInicial->SetFocus();
            return;
        }
        // Equal days pass, so a period of a single day is accepted.
        if (E_DataFinal->Date().days() < E_DataInicial->Date().days()) {
            MessageDlg("Período inicial não pode ser maior que o final !", mtError, mbOK);
            E_DataInicial->SetFocus();
            return;
        }
    }
    consultado_ = true;
    consulta();
}

void TF_Impressao_Cheque_Adiciona_Duravil::consulta() {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    const bool impressos = RB_Impressos->Checked();
    q.SQL().Add("SELECT DOCUMENTO, NOMINAL, VALOR, SEQUENCIAL_MOVIMENTO_BANCARIO FROM TORVO_FIN.MOVIMENTO_BANCARIO");
    q.SQL().Add(" WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'");
    // An unprinted cheque has '-' as its DOCUMENTO, a printed one has its number there. TRUNC
    // drops the time of day, so a movement of 15:30 on the final day still falls within the
    // period. The two period parameters exist only in this branch and are bound under the same
    // condition below.
    if (impressos)
        q.SQL().Add("   AND DOCUMENTO <> '-' AND TRUNC(DATA) BETWEEN :INICIAL AND :FINAL");
    else
        q.SQL().Add("   AND DOCUMENTO = '-'");
    q.SQL().Add(" ORDER BY DOCUMENTO");
    q.ParamByName("CONTA").SetValue(Value(tela_.seq_conta));
    if (impressos) {
        q.ParamByName("INICIAL").SetAsDateTime(E_DataInicial->Date());
        q.ParamByName("FINAL").SetAsDateTime(E_DataFinal->Date());
    }
    q.Open();
    // The cheques the screen lists already are not offered again.
    std::set<std::int64_t> listados;
    // Rows with IMPRIME 0 are left out of the set on purpose: a cheque handled by an earlier run
    // is offered again and can return to the list.
    for (const Row& r :
         tela_.WORK_CHEQUE.Select([this](const Row& r) { return tela_.WORK_CHEQUE.At(r, "IMPRIME").asInt() == 1; }))
        listados.insert(tela_.WORK_CHEQUE.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt());
    Movimentos.Close();
    Movimentos.Clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const std::int64_t chave = q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger();
        if (listados.count(chave)) continue;
        Movimentos.InsertRow({{"DOCUMENTO", q.FieldByName("DOCUMENTO")->Value()},
                              {"NOMINAL", q.FieldByName("NOMINAL")->Value()},
                              {"VALOR", q.FieldByName("VALOR")->Value()},
                              {"SEQUENCIAL_MOVIMENTO_BANCARIO", Value(chave)}});
    }
    Movimentos.Open();
    // An empty result also turns the button off after an earlier query had enabled it.
    B_OK->SetEnabled(!Movimentos.IsEmpty());
}

// Three cases by the movement's key: a row with IMPRIME 1 is refused as a duplicate, a row the
// table still holds with another mark is switched back on, and an unknown movement is read from
// the database, checked and inserted.
void TF_Impressao_Cheque_Adiciona_Duravil::B_OKClick(TComponent*) {
    if (!Movimentos.Active() || Movimentos.IsEmpty()) return;
    const std::int64_t chave = Movimentos.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger();
    platform::db::TMemTable& work = tela_.WORK_CHEQUE;
    auto doMovimento = [&](const Row& r) { return work.At(r, "SEQUENCIAL_MOVIMENTO_BANCARIO").asInt() == chave; };
    const auto existentes = work.Select(doMovimento);
    if (!existentes.empty() && work.At(existentes.front(), "IMPRIME").asInt() == 1) {
        MessageDlg("Este registro já existe !", mtError, mbOK);
        return;
    }
    if (!existentes.empty()) {
        // The row keeps the number, payee and value it has in the work list; only the mark
        // changes, which lets it pass the screen's filter again.
        work.UpdateRows(doMovimento, {{"IMPRIME", Value(1)}});
    } else {
        // Movimentos lacks the account, the receipt mark and the date that the work list needs, so
        // the movement is read again by its key. It may have been deleted since the query; then
        // nothing is added.
        platform::db::TQuery m;
        m.SetDatabaseName("Data_Base");
        m.SQL().SetText(
            "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, NOMINAL, VALOR, IMPRIME_RECIBO, "
            "DATA FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE");
        m.ParamByName("CHAVE").SetValue(Value(chave));
        m.Open();
        if (m.IsEmpty()) return;
        auto f = [&](const char* n) { return m.FieldByName(n)->Value(); };
        // Movimentos takes a DOCUMENTO of 30 characters, the work list only 10, so a row shown in
        // this grid can still be refused here.
        const std::string motivo =
            MotivoForaDaLista(f("DOCUMENTO"), f("NOMINAL"), f("VALOR"), f("SEQUENCIAL_CONTA_CORRENTE"));
        if (!motivo.empty()) {
            MessageDlg("O movimento bancário " + std::to_string(chave) +
                           " não pode entrar na lista de cheques: " + motivo + ".",
                       mtError, mbOK);
            return;
        }
        work.InsertRow({{"SEQUENCIAL_MOVIMENTO_BANCARIO", f("SEQUENCIAL_MOVIMENTO_BANCARIO")},
                        {"SEQUENCIAL_CONTA_CORRENTE", f("SEQUENCIAL_CONTA_CORRENTE")},
                        {"DOCUMENTO", f("DOCUMENTO")},
                        {"NOMINAL", f("NOMINAL")},
                        {"VALOR", f("VALOR")},
                        {"IMPRIME", Value(1)},
                        {"RECIBO", f("IMPRIME_RECIBO")},
                        {"DATA", f("DATA")}});
    }
    tela_.MostraLista();
    // Runs the query again so that the cheque just taken disappears from the offer.
    if (consultado_) consulta();
}

}  // namespace printing
