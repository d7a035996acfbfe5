/*
 * Fills two grids from two grouped queries that take the same parameter, the payment transaction's
 * id. The constructor only writes the SQL and ties each query to its data source and each source
 * to a grid built by lista; no data is read until Abre sets the id and opens both. Opening runs
 * formata on each query, so both must return VALOR and VALOR_LIQUIDO. The two sides meet in
 * TRANSACAO_RECEBER_PAGAR, which links a payment transaction to the receivable settlements it was
 * offset against.
 */
#include "settlement/paid/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"

#include <string>
#include <utility>
#include <vector>

namespace settlement {

using namespace platform::ui;

namespace {

using Colunas = std::vector<std::pair<std::string, std::string>>;

// Builds one grid for the form: a level with a view bound to fonte, then a column for each pair in
// colunas, in the order given. The view is returned and the grid comes back through grade. colunas
// must name VALOR and VALOR_LIQUIDO, because the footer sums point at those two columns.
TcxGridDBTableView* lista(TForm* form, const std::string& nome, db::TDataSource& fonte, const Colunas& colunas,
                          TcxGrid*& grade) {
    grade = Create<TcxGrid>(form, "Grid_" + nome);
    grade->SetParent(form);
    auto* view = Create<TcxGridDBTableView>(form, "View_" + nome);
    grade->AddLevel(view);
    view->DataController().SetDataSource(&fonte);
    TcxGridColumn* valor = nullptr;
    TcxGridColumn* liquido = nullptr;
    for (const auto& [campo, caption] : colunas) {
        TcxGridColumn* c = view->CreateColumn();
        c->FieldName = campo;
        c->Caption = caption;
        if (campo == "VALOR") valor = c;
        if (campo == "VALOR_LIQUIDO") liquido = c;
    }
    view->Footer = true;
    view->DataController().FooterSummaryItems = {{valor, skSum, ",0.00"}, {liquido, skSum, ",0.00"}};
    return view;
}

// Runs on AfterOpen, because the fields are looked up by name in the opened result. With ",0.00" a
// value of 1234.5 shows grouped and with two decimals, like the footer sums.
void formata(db::TDataSet* d) {
    for (const char* f : {"VALOR", "VALOR_LIQUIDO"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
}

}  // namespace

TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::TF_Pagamento_Titulo_Novo_Delathe_Liquidacao()
    : framework::TF_Single_Form("TF_Pagamento_Titulo_Novo_Delathe_Liquidacao") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Delathe_Liquidacao", "TF_Single_Form");
    SetCaption("Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)");
    for (db::TQuery* q : {&Q_Detalhe, &Q_Titulo_Compensacao}) {
        q->SetDatabaseName("Data_Base");
        q->AfterOpen = formata;
    }
    // EXISTS tests the link without joining it: a payment of 100 offset by two receivable
    // settlements would otherwise come back twice and sum to 200. Several payments of one title
    // within the transaction fall into one group, so 60 and 40 show as one row with 100. The left
    // joins keep a title whose species, supplier or currency is not found.
    Q_Detalhe.SetName("Q_Detalhe");
    // The payables of the transaction's effected payments; the supplier's
    // name is that of the customer its entity names.
    Q_Detalhe.SQL().SetText(
        "SELECT /*PRG# 3745*/ ET.CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
        "       T.DATA_VENCIMENTO, MAX(CL.RAZAO_SOCIAL) FAVORECIDO, T.VALOR, SUM(PF.VALOR_LIQUIDO) VALOR_LIQUIDO,\n"
        "       I.CIFRA\n"
        "  FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE\n"
        "  JOIN TORVO_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = TPE.ID_PAGAMENTO_FATURA\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN TORVO_VEN.ENTIDADE EN ON EN.CODIGO_ENTIDADE = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = EN.ID_ENTIDADE\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE TPE.ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento\n"
        "   AND EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR TRP\n"
        "                WHERE TRP.ID_TRANSACAO_PAGAMENTO = TPE.ID_TRANSACAO_PAGAMENTO)\n"
        " GROUP BY ET.CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
        "          T.VALOR, I.CIFRA\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    Q_Titulo_Compensacao.SetName("Q_Titulo_Compensacao");
    // VALOR is the gross value in the settlement's title row, not the receivable's own. A title
    // received in parts of 30 and 20 yields two joined rows with the same gross 50, so MAX keeps
    // 50 while SUM adds the parts. A title without an effected receipt still appears, with a null
    // VALOR_LIQUIDO. FAVORECIDO holds the customer here, the supplier in the other query.
    Q_Titulo_Compensacao.SQL().SetText(
        "SELECT /*PRG# 3746*/ ET.CODIGO_ESPECIE, R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO, R.DATA_EMISSAO,\n"
        "       R.DATA_VENCIMENTO, CL.RAZAO_SOCIAL FAVORECIDO, MAX(TTR.VALOR_BRUTO) VALOR,\n"
        "       SUM(RF.VALOR_LIQUIDO) VALOR_LIQUIDO, I.CIFRA\n"
        "  FROM TORVO_FIN.TRANSACAO_LIQUIDACAO TL\n"
        "  JOIN TORVO_FIN.TRANSACAO_TITULO_RECEBER TTR ON TTR.ID_TRANSACAO_LIQUIDACAO = TL.ID_TRANSACAO_LIQUIDACAO\n"
        "  JOIN TORVO_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = TTR.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS TBE ON TBE.ID_TRANSACAO_LIQUIDACAO = TL.ID_TRANSACAO_LIQUIDACAO\n"
        "        AND TBE.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN TORVO_FIN.RECEBIMENTO_FATURA RF ON RF.ID_RECEBIMENTO_FATURA = TBE.ID_RECEBIMENTO_FATURA\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = R.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = R.CODIGO_CLIENTE\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE\n"
        " WHERE TL.ID_TRANSACAO_LIQUIDACAO IN (SELECT TRP.ID_TRANSACAO_LIQUIDACAO FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR TRP\n"
        "                                        WHERE TRP.ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento)\n"
        " GROUP BY ET.CODIGO_ESPECIE, R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO, R.DATA_EMISSAO, R.DATA_VENCIMENTO,\n"
        "          CL.RAZAO_SOCIAL, I.CIFRA\n"
        " ORDER BY R.SEQUENCIAL_TITULO_RECEBER");
    DS_Detalhe.SetDataSet(&Q_Detalhe);
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    View_Detalhe = lista(this, "Detalhe", DS_Detalhe,
                         {{"CODIGO_ESPECIE", "Espécie"},
                          {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                          {"NUMERO_TITULO", "Título"},
                          {"FAVORECIDO", "Fornecedor"},
                          {"VALOR", "Valor"},
                          {"DATA_EMISSAO", "Emissão"},
                          {"CIFRA", "Moeda"},
                          {"VALOR_LIQUIDO", "Valor Liquidado Compensação"}},
                         Grid_Detalhe);
    View_Compensacao = lista(this, "Compensacao", DS_Titulo_Compensacao,
                             {{"CODIGO_ESPECIE", "Espécie"},
                              {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                              {"NUMERO_TITULO", "Título"},
                              {"FAVORECIDO", "Cliente"},
                              {"VALOR", "Valor"},
                              {"VALOR_LIQUIDO", "Valor Liquidado"},
                              {"DATA_EMISSAO", "Emissão"},
                              {"CIFRA", "Moeda"}},
                             Grid_Compensacao);
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
}

// Can be called again for another transaction: each query is closed first, so that its open runs
// with the new id.
void TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::Abre(double id_transacao_pagamento) {
    for (db::TQuery* q : {&Q_Detalhe, &Q_Titulo_Compensacao}) {
        q->Close();
        q->ParamByName("id_transacao_pagamento").SetAsFloat(id_transacao_pagamento);
        q->Open();
    }
}

// caFree releases the form once it closes, so the code that showed it must not use its pointer
// afterwards.
void TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::FormClose(TComponent*, TCloseAction& Action) { Action = caFree; }

}  // namespace settlement
