// The title detail's modality rows: their query and update, the portfolio
// value the rows leave for the title, the add button, and the defaults and
// checks of a row, which the modality record's rules give.
#include <algorithm>

#include "core/SharedDatabase.h"
#include "payables/RegrasTituloModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// The columns the update writes, in its order; the key only on insert.
// clang-format off
const char* const ColunasGravadas[] = {
    "SEQUENCIAL_TITULO_PAGAR", "VALOR", "MODALIDADE_PAGAMENTO", "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_DOCUMENTO",
    "CAMPO_LIVRE", "FINALIDADE_DOC", "TIPO_CONTA", "INSTRUCAO", "CARTEIRA", "VALOR_DOCUMENTO", "FATOR_VENCIMENTO",
    "CODIGO_BANCO", "CODIGO_EMPRESA_LOCAL", "DIGITO_CODIGO_BARRA", "NOSSO_NUMERO", "HORA_CONSULTA_SALDO",
    "CODIGO_BANCO_MODALIDADE", "CODIGO_COMPENSACAO", "ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_MODALIDADE",
    "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO",
    "EXERCICIO", "RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA",
    "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_FILIAL",
    "LINHA_DIGITAVEL_BOLETO", "VALOR_HONORARIO", "CODIGO_INDICE", "CODIGO_BARRA_BOLETO", "VALOR_OUTRAS_ENTIDADES",
    "ID_TIPO_CODBAR", "NOVO_RENAVAM", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO",
    "MOEDA", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
    "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "TIPO_CHAVE",
    "CHAVE_PIX", "PIX_QRCODE", "INDICATIVO_FORMA_PAGAMENTO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"};
// clang-format on

void montaAtualizacao(db::TUpdateSQL& u) {
    // Builds the insert, update and delete texts from one column list. Each column name is also
    // its parameter name, so a column added to ColunasGravadas reaches both the insert and the
    // update. For VALOR the loop appends ", VALOR" to the columns, ", :VALOR" to the values and
    // "VALOR = :VALOR" to the sets.
    std::string colunas = "ID_TITULO_PAGAR_MODALIDADE", valores = ":ID_TITULO_PAGAR_MODALIDADE", sets;
    for (const char* c : ColunasGravadas) {
        colunas += std::string(", ") + c;
        valores += std::string(", :") + c;
        // Only the sets start empty, so only they need the test for the first comma; the other two
        // already hold the key.
        sets += std::string(sets.empty() ? "" : ", ") + c + " = :" + c;
    }
    u.InsertSQL().Add("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (" + colunas + ")");
    u.InsertSQL().Add("VALUES (" + valores + ")");
    // The key is not among the sets, so an update cannot change it; the row is found by the OLD_
    // parameter, the key as it was read.
    u.ModifySQL().Add("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET " + sets);
    u.ModifySQL().Add(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    u.DeleteSQL().Add("DELETE FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE");
    u.DeleteSQL().Add(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    // These are read with the supplier's data where the row has none: an
    // empty stored value stands for whatever was shown in its place.
    for (const char* c :
         {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
          "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO", "TIPO_CHAVE", "CHAVE_PIX"})
        u.SetReadForm(c, std::string("NVL(") + c + ", :OLD_" + c + ")");
}

}  // namespace

// Call it once per detail: the SQL lines are added without clearing first, here and in
// montaAtualizacao, so a second call would double the text of every statement.
void TF_Titulo_Pagar_Detalhe::montaConsultasModalidade() {
    Q_Titulo_Modalidade.SetName("Q_Titulo_Modalidade");
    Q_Titulo_Modalidade.SetDatabaseName(core::kDatabaseName);
    for (const std::string& l : SqlTituloModalidade()) Q_Titulo_Modalidade.SQL().Add(l);
    // With cached updates a posted row stays in memory until the updates are applied, and the
    // update object then supplies the statements that write it.
    Q_Titulo_Modalidade.SetCachedUpdates(true);
    montaAtualizacao(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.SetUpdateObject(&Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.AfterOpen = [this](db::TDataSet* d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Titulo_Modalidade.AfterInsert = [this](db::TDataSet* d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade.BeforePost = [this](db::TDataSet* d) { Q_Titulo_ModalidadeBeforePost(d); };
    Q_Total_Modalidade.SetName("Q_Total_Modalidade");
    Q_Total_Modalidade.SetDatabaseName(core::kDatabaseName);
    for (const std::string& l : SqlTotalModalidade()) Q_Total_Modalidade.SQL().Add(l);
}

// Runs on each opening of the modality rows and brings the title in line with them. X is the net
// value less what was paid without a modality; D is X less the launched total net of the rejected
// one. With X = 1000, 600 launched and 100 rejected, D = 1000 - (600 - 100) = 500. It can save the
// title, so opening this query is not a pure read.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(db::TDataSet* d) {
    if (!MainTable || !MainTable->Active()) return;
    // 1.
    for (const char* f :
         {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        d->FieldByName(f)->SetDisplayFormat("##,###,##0.00");
    // 2.
    const double X = ValorLiquidoCalculado() - TotalPagoSemModalidade();
    AbreBaixas();
    // 3.
    const double D =
        X - (d->FieldByName("VALOR_TOTAL_LANCADO")->AsFloat() - d->FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat());
    // A new row can be added only while some of the value is still uncovered; at D = 0 or below
    // the button is off.
    SpeedButton1->SetEnabled(D > 0);
    // 4.
    // Without a title there is nothing to bring up to date: an edit of the
    // empty title rows would be a new, blank title. A title the settlement
    // shows read-only is shown as stored: bringing its portfolio value up to
    // date would save it, and that value decides which titles the
    // settlement lists.
    if (!somenteLeitura() && !MainTable->IsEmpty() && campo("DATA_BAIXA")->IsNull()) {
        const bool semLinhas = d->IsEmpty();
        // With rows present and X zero or negative, the stored portfolio value is left alone.
        if (semLinhas || X > 0) {
            if (!emEdicao()) MainTable->Edit();
            // Without rows the whole of X is still in portfolio, but never below zero: X = -50
            // stores 0. With rows it is the remainder D.
            campo("VALOR_CARTEIRA")->SetAsFloat(semLinhas ? std::max(X, 0.0) : D);
            Calcula_Valor_Liquido();
            // A title still being inserted is not saved from here; the new value waits in its row
            // for the user's own save.
            if (MainTable->State() != db::dsInsert) {
                const bool marca = semLinhas && F_Titulo_Pagar;
                // The flag on the title list is up only while Grava runs for a title without rows.
                // The local object takes it down on leaving the block, also when Grava throws, and
                // tests the list pointer again because it may have changed during the save.
                if (marca) F_Titulo_Pagar->v_atualiza_modalidade = true;
                struct Desmarca {
                    bool marca;
                    ~Desmarca() {
                        if (marca && F_Titulo_Pagar) F_Titulo_Pagar->v_atualiza_modalidade = false;
                    }
                } desmarca{marca};
                Grava();
                // The title goes back into edit after the save, so the screen can go on writing to
                // its fields.
                MainTable->Edit();
            }
        }
    }
    // 5.
    edtFavorecido->SetEnabled(d->IsEmpty());
    // One modality row is enough to lock both the favoured-party edit and its button; they open
    // again when the query comes back empty.
    btnFavorecido->SetEnabled(d->IsEmpty());
}

// The new row takes its link to the title, its starting value and its supplier from the title's
// current row, so the title must be positioned before a row is inserted.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(db::TDataSet* d) {
    ValoresNovaModalidade(*d, campo("SEQUENCIAL_TITULO_PAGAR")->Value(), campo("VALOR_ATUALIZADO")->AsFloat(),
                          campo("CODIGO_FORNECEDOR")->Value());
}

// Collects what the row's rules need from the title and the screen and hands it to
// AntesDeGravarModalidade. An exception thrown there leaves the row unposted.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(db::TDataSet* d) {
    AmbienteModalidade a;
    a.ValorLiquido = campo("VALOR_LIQUIDO")->AsFloat();
    a.Valor = campo("VALOR")->AsFloat();
    a.ValorAberto = campo("VALOR_ABERTO")->AsFloat();
    a.ValorAtualizado = campo("VALOR_ATUALIZADO")->AsFloat();
    const Value titulo = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The totals are passed as a function, so they are read only if the rules ask for them. The
    // title's key is copied into it, so a later move of the title query does not alter which title
    // is totalled.
    a.Totais = [titulo]() { return LeTotaisModalidade(titulo); };
    // The modality screen may not exist; the layout, the boleto hook and the two controls then
    // keep their defaults in the structure. The hook holds the bare screen pointer, so it must not
    // outlive this call.
    if (TF_Titulo_Pagar_Detalhe_Modalidade* m = F_Titulo_Pagar_Detalhe_Modalidade) {
        a.LeiautePagfor = m->leiaute_pagfor;
        a.SetaValorCampoBoleto = [m]() { m->SetaValorCampoBoleto(); };
        a.CampoValor = &m->C<ui::TWinControl>("DBEditValor");
        a.ListaModalidade = &m->C<ui::TWinControl>("DBComboBox1");
    }
    AntesDeGravarModalidade(*d, a);
}

}  // namespace payables
