// The title's currency: the index lookup and exit, the day rate of indices
// other than the national and first foreign currency, the exchange closing
// kept only for foreign titles, and the amounts of a new title's value.
#include <cmath>

#include "core/SharedDatabase.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// Compares codes as numbers, so a text "1" and a numeric 1 are the same index. A null matches
// nothing, not even another null, so a missing setting never makes a title count as national.
bool mesmoIndice(const Value& a, const Value& b) { return !a.isNull() && !b.isNull() && a.asDouble() == b.asDouble(); }

}  // namespace

// Reads the quotation for the title's current origin, exchange value, issue date and index.
// Parameters are taken at the moment of the call, so a later change to these fields needs another
// call. A title without an issue date sends a null date.
void TF_Titulo_Pagar_Detalhe::abreCotacao() {
    Q_Cotacao.Close();
    Q_Cotacao.ParamByName("ORIGEM").SetAsString(RG_Origem->Value());
    Q_Cotacao.ParamByName("VALOR").SetValue(campo("VALOR_CAMBIO")->Value());
    db::TField* emissao = campo("DATA_EMISSAO");
    if (emissao->IsNull())
        Q_Cotacao.ParamByName("HOJE").SetValue(Value());
    else
        Q_Cotacao.ParamByName("HOJE").SetAsDateTime(emissao->AsDateTime());
    Q_Cotacao.ParamByName("CODIGO_INDICE").SetValue(campo("CODIGO_INDICE")->Value());
    Q_Cotacao.Open();
}

// Gives an empty text for a code that is not in the index table, so the label it feeds simply goes
// blank.
std::string TF_Titulo_Pagar_Detalhe::BuscaCifraMoeda(const Value& codigo) {
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT CIFRA FROM TORVO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA");
    q.ParamByName("CODIGO_MOEDA").SetValue(codigo);
    q.Open();
    return q.IsEmpty() ? std::string() : q.Fields()[0]->AsString();
}

double TF_Titulo_Pagar_Detalhe::CotacaoIndiceHoje(const Value& indice) {
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT TORVO_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL");
    q.ParamByName("INDICE").SetValue(indice);
    // The fraction of the day is cut off, so the rate is asked for midnight of the server's date:
    // 45000.75 becomes 45000.
    q.ParamByName("DATA").SetAsDateTime(DateTime(std::floor(core::DataServidor().days())));
    q.Open();
    // A rate the server does not know counts as 1: the amounts equal the value.
    if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 1;
    return q.Fields()[0]->AsFloat();
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(TComponent*) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\"");
    p.Query.SQL().Add("  FROM TORVO_FIN.Indice");
    p.ResultField = 2;
    p.WordSearch = false;
    const Value v = p.Open();
    // A search closed without a choice leaves the title's index as it was.
    if (v.isNull()) return;
    campo("CODIGO_INDICE")->SetValue(v);
    // Setting the field from code does not fire the edit's exit, so it is run by hand to refresh
    // the description, rate and panels.
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TComponent*) {
    // 1.
    if (emEdicao()) {
        if (!DBEdit4->Text().empty()) {
            campo("DESCRICAO_INDICE")
                ->SetAsString(
                    core::BuscaValor("TORVO_FIN.indice", "Descricao", "Codigo_indice", campo("Codigo_indice")->Value())
                        .toString());
        } else {
            MessageDlg("Moeda Inválida", mtWarning, mbOK);
            if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        }
        // The four charges follow the display format of VALOR, so they show the same decimals as
        // the title's amount.
        const std::string formato = campo("VALOR")->DisplayFormat();
        for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) campo(f)->SetDisplayFormat(formato);
    }
    // 2.
    const Value indice = campo("CODIGO_INDICE")->Value();
    // True only for a filled index that is neither of the two configured currencies. If the
    // settings hold 1 and 2, index 5 reads and shows a day rate, while 1 and 2 hide it.
    const bool outra = !indice.isNull() && !campo("CODIGO_INDICE")->AsString().empty() &&
                       !mesmoIndice(indice, core::LeConfiguracao("MOEDA_NACIONAL")) &&
                       !mesmoIndice(indice, core::LeConfiguracao("MOEDA_ESTRANGEIRA1"));
    if (outra) {
        db::TQuery q;
        q.SetDatabaseName(core::kDatabaseName);
        q.SQL().Add(
            "SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || "
            "TO_CHAR(torvo_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual");
        q.ParamByName("codigo_indice").SetValue(indice);
        q.Open();
        // Shown read-only, the title keeps the day's rate its list read.
        if (!emEdicao() && !somenteLeitura()) MainTable->Edit();
        if (emEdicao()) campo("COTACAO_DIA")->SetValue(q.FieldByName("COTACAO_DIA")->Value());
    }
    Label45->SetVisible(outra);
    DBText28->SetVisible(outra);
    // 3.
    VerificaFechamentoCambio();
    // 4.
    if (!mesmoIndice(indice, core::LeConfiguracao("MOEDA_NACIONAL"))) {
        MostraPaineisMoeda(true);
        lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice));
    } else {
        MostraPaineisMoeda(false);
    }
}

// Decides whether the exchange closing panel shows, and drops the closing data of a title in the
// national currency. It may put the title into edit.
void TF_Titulo_Pagar_Detalhe::VerificaFechamentoCambio() {
    bool lido = false;
    try {
        db::TQuery q;
        q.SetDatabaseName(core::kDatabaseName);
        q.SQL().Add("SELECT /*PRG #4044*/ moeda_nacional FROM torvo.config_torvo");
        q.Open();
        if (!q.IsEmpty()) {
            lido = true;
            pnlFechamentoCambio->SetVisible(
                !mesmoIndice(campo("CODIGO_INDICE")->Value(), q.FieldByName("moeda_nacional")->Value()));
        }
    } catch (const std::exception&) {
        // Not knowing the national currency says nothing about the title:
        // the panel is hidden and the stored closing data kept.
        pnlFechamentoCambio->SetVisible(false);
        return;
    }
    // Clearing needs proof that the currency is national: if the configuration has no row, the
    // panel and the data stay as they are.
    if (!lido || pnlFechamentoCambio->Visible()) return;
    // A title shown read-only keeps its stored closing data.
    if (somenteLeitura() && !emEdicao()) return;
    // Fields can be written only in edit or insert, so a browsed title enters edit before the
    // clearing.
    if (!emEdicao()) MainTable->Edit();
    campo("DATA_FECHAMENTO_CAMBIO")->Clear();
    campo("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
}

// Runs when the value field is left. Costs and the two percentage exits are worked out in any
// state; the amounts below are filled only for a title being inserted, so an existing title keeps
// its stored ones.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TComponent* Sender) {
    // 1.
    GeraCustoTituloPagar();
    // 2.
    dbMultaPercExit(Sender);
    dbMoraPercExit(Sender);
    // 3.
    if (MainTable->State() != db::dsInsert) return;
    // Opened before the amounts are written, so it uses the VALOR_CAMBIO the title had on entry;
    // the last two lines then store what it returned.
    abreCotacao();
    const double r = CotacaoIndiceHoje(campo("CODIGO_INDICE")->Value());
    const double valor = campo("VALOR")->AsFloat();
    // Index 1 puts the converted amount in the total, other indices put it in the title value.
    // With VALOR 100 and rate 5, index 1 gives total 500 and title value 100; another index gives
    // 100 and 500. The updated value is 500 and the open value 100 in both cases.
    if (campo("CODIGO_INDICE")->AsFloat() == 1) {
        campo("VALOR_TOTAL")->SetAsFloat(valor * r);
        campo("VALOR_TITULO")->SetAsFloat(valor);
    } else {
        campo("VALOR_TOTAL")->SetAsFloat(valor);
        campo("VALOR_TITULO")->SetAsFloat(valor * r);
    }
    campo("VALOR_ATUALIZADO")->SetAsFloat(valor * r);
    campo("VALOR_ABERTO")->SetAsFloat(valor);
    campo("VALOR_CAMBIO")->SetValue(Q_Cotacao.FieldByName("VALOR_CAMBIO")->Value());
    campo("COTACAO_HOJE")->SetValue(Q_Cotacao.FieldByName("COTACAO_HOJE")->Value());
}

}  // namespace payables
