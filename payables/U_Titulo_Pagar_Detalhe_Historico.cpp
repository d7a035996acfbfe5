// The title detail's read-only history pages: what was paid on the title
// (settlements, invoice settlements, those awaiting approval, reversals),
// its summary by currency and its printed report; the cancelled electronic
// payments, the cancelled settlements and the approval steps.
#include <cmath>

#include "core/SharedDatabase.h"
#include "framework/GlobaisDaTela.h"
#include "framework/U_Preview.h"
#include "payables/ElementosRelatorio.h"
#include "payables/ControlesTela.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// Settled amounts of the title in currency Moeda (an SQL expression): the
// settlements paid in it and the invoice settlements of a title kept in it.
std::string liquidadoEm(const std::string& moeda) {
    // NVL wraps each sum because SUM over no rows is null, and null plus 50 would lose the 50.
    // With 100 paid in the currency and 50 settled by invoice on a title kept in it, the result is
    // 150. The parentheses let callers compare the whole sum with 0.
    return "(NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_TITULO P"
           " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO = " +
           moeda +
           "), 0) + NVL((SELECT SUM(F.VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_FATURA F, TORVO_FIN.TITULO_PAGAR T"
           " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
           " AND T.CODIGO_INDICE = " +
           moeda + "), 0))";
}

// Chooses between two currencies for one summary row. When the international account flag is 0 or
// null the configured currency is used if anything was settled in it, otherwise the paid one: 120
// and 80 give 120, while 0 and 80 give 80. With the flag set the paid currency is taken at once.
// The text reads the flag through alias C, so the query around it must give CONFIG_TORVO that
// name.
std::string liquidadoEstrangeira(const std::string& configurada, const std::string& paga) {
    return "CASE WHEN NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0 THEN CASE WHEN " + liquidadoEm(configurada) +
           " = 0 THEN " + liquidadoEm(paga) + " ELSE " + liquidadoEm(configurada) + " END ELSE " + liquidadoEm(paga) +
           " END";
}

}  // namespace

// The title's payment currencies other than the national one, numbered 1, 2,
// ... in the order of their first bank movement. Numbered outside the
// ordered view: a row number taken inside it is given before the ordering,
// and "= 2" never matches a number taken while rows are filtered.
std::string MoedasPagamentoNumeradas(const std::string& parametro) {
    // The result is a parenthesised view, ready for an alias and a join on RN. With first
    // movements 10 in one currency and 25 in another, they get 1 and 2; equal movements fall back
    // to the currency code, so the numbering stays the same between queries. The caller names the
    // parameter and must bind it.
    return "(SELECT O.MOEDA_PAGAMENTO, ROWNUM RN FROM ("
           "SELECT P.MOEDA_PAGAMENTO, MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) PRIMEIRO"
           "  FROM TORVO_FIN.PAGAMENTO_TITULO P, TORVO.CONFIG_TORVO N"
           " WHERE P.SEQUENCIAL_TITULO_PAGAR = :" +
           parametro +
           "   AND P.MOEDA_PAGAMENTO <> N.MOEDA_NACIONAL"
           " GROUP BY P.MOEDA_PAGAMENTO ORDER BY PRIMEIRO, P.MOEDA_PAGAMENTO) O)";
}

// Prepares the texts and the events but opens nothing. Q_Baixa joins five selections with UNION
// ALL, so a column added to one must be added to the others at the same position; the names come
// from the first. Q_ConfigTorvo has to be opened before Q_Resumo, whose BeforeOpen takes its
// currencies from it.
void TF_Titulo_Pagar_Detalhe::montaConsultasHistorico() {
    // Each list entry becomes one SQL line. Literals that follow one another without a comma are
    // joined by the compiler into a single line, so such pieces need their own space at the seam;
    // separate entries are parted by the line break.
    auto prepara = [](db::TQuery& q, const char* nome, std::initializer_list<std::string> linhas) {
        q.SetName(nome);
        q.SetDatabaseName(core::kDatabaseName);
        for (const std::string& l : linhas) q.SQL().Add(l);
    };
    // A settlement whose movement was reversed is listed by the reversal's
    // own two selections (the reversed payment and the reversal entry), so
    // the first selection leaves it out instead of counting it twice.
    const std::string colunasMovimento =
        "NVL(CC.CODIGO_BANCO, 0) CODIGO_BANCO, NVL(CC.CODIGO_AGENCIA, '0') CODIGO_AGENCIA,"
        " NVL(CC.NUMERO_CONTA, '0') NUMERO_CONTA,"
        " '(' || NVL(M.ESPECIE, '0') || ') ' || NVL(M.DOCUMENTO, '0') DOCUMENTO,";
    // Last columns of both invoice selections. An invoice settlement has no payment currency of
    // its own, so the symbol follows the title: the first foreign currency if the title is kept in
    // it, the national one otherwise. The rate is a constant 0.
    const std::string faturas =
        " CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN IT.CIFRA ELSE INN.CIFRA END CIFRA,"
        " 0 VALOR_COTACAO, F.OBSERVACAO";
    // The reversal's share of the title, and the reversed payment's kind,
    // currency, rate and remark.
    const std::string estornoValores =
        " 0, 0, EPT.VALOR, EPT.VALOR, T.DESCONTO_DIARIO,"
        " CASE WHEN M.SITUACAO = 'C' THEN '*' ELSE '' END, I.CIFRA, PR.VALOR_COTACAO, PR.OBSERVACAO";
    // Shared by the reversed payment and the reversal entry, so both list the same reversals with
    // the same amounts. They differ in the movement joined afterwards and in the leading ESTORNO
    // flag, which is 0 for the first and 1 for the second.
    const std::string estornoOrigem =
        "  FROM TORVO_FIN.ESTORNO_PAGAMENTO EP"
        "  JOIN TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR";
    // The reversed payments are grouped for the one title only: the join
    // and the selection keep no other title's group, and grouping every
    // payment of the database made a reversed title's detail grow with it.
    const std::string pagamentoEstornado =
        "  LEFT JOIN (SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, MAX(CODIGO_TIPO_BAIXA)"
        " CODIGO_TIPO_BAIXA, MAX(MOEDA_PAGAMENTO) MOEDA_PAGAMENTO, MAX(VALOR_COTACAO) VALOR_COTACAO,"
        " MAX(OBSERVACAO) OBSERVACAO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial"
        " GROUP BY SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO) PR"
        "    ON PR.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"
        " AND PR.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = PR.MOEDA_PAGAMENTO"
        " WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial";
    // clang-format off
    prepara(Q_Baixa, "Q_Baixa",
            {"SELECT /*PRG #4044*/ B.*,",
             "       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL",
             "            THEN (T.VALOR - ROUND(TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR,"
             " :HOJE, T.CODIGO_INDICE), 2)) * TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)",
             "            ELSE TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,",
             "       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN CASE WHEN B.ESTORNO = 1 THEN -B.VALOR_LIQUIDO"
             " ELSE B.VALOR_LIQUIDO END ELSE 0 END) OVER () VALOR_LIQUIDADO",
             "  FROM (",
             // 1. settlements
             "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, PAGAMENTO_TITULO.DATA, PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA,"
             " PAGAMENTO_TITULO.USUARIO, PAGAMENTO_TITULO.DATA_CRIACAO, " +
                 colunasMovimento +
                 " NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,"
                 " NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS,"
                 " PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO, TP.DESCONTO_DIARIO,"
                 " CASE WHEN M.SITUACAO = 'C' THEN '*' ELSE '' END CONCILIADO, I.CIFRA,"
                 " PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO",
             "  FROM TORVO_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO",
             "  JOIN TORVO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR",
             "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M"
             " ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO",
             "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
             "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.MOEDA_PAGAMENTO",
             " WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.ESTORNO_PAGAMENTO EX, TORVO_FIN.ESTORNO_PAGAMENTO_TITULO EXT",
             "                    WHERE EX.ID_MOVIMENTO_ESTORNADO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO",
             "                      AND EXT.ID_ESTORNO_PAGAMENTO = EX.ID_ESTORNO_PAGAMENTO",
             "                      AND EXT.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR)",
             " UNION ALL",
             // 2. invoice settlements
             "SELECT 0, 'Aprovado', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, 0, '', 0,",
             "       CASE WHEN ND.NUMERO_NOTA_DEVOLUCAO IS NOT NULL THEN '(DEV-NF: ' || ND.NUMERO_NOTA_DEVOLUCAO || ')'",
             "            ELSE '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO END,",
             "       NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0), NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0),",
             "       F.VALOR_LIQUIDO, F.VALOR_BRUTO, T.DESCONTO_DIARIO, '', " + faturas,
             "  FROM TORVO_FIN.PAGAMENTO_FATURA F",
             "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR",
             "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
             "  LEFT JOIN (SELECT ID_PAGAMENTO_FATURA, MAX(NUMERO_NOTA_DEVOLUCAO) NUMERO_NOTA_DEVOLUCAO",
             "               FROM TORVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO GROUP BY ID_PAGAMENTO_FATURA) ND",
             "    ON ND.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA",
             "  CROSS JOIN TORVO.CONFIG_TORVO CFG",
             "  LEFT JOIN TORVO_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE",
             "  LEFT JOIN TORVO_FIN.INDICE INN ON INN.CODIGO_INDICE = CFG.MOEDA_NACIONAL",
             " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial",
             " UNION ALL",
             // 3. invoice settlements awaiting approval
             "SELECT 0, 'Aguardando Aprovação', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, 0, '', 0,",
             "       '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO,",
             "       NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0), NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0),",
             "       F.VALOR_LIQUIDO, F.VALOR_BRUTO, T.DESCONTO_DIARIO, '', " + faturas,
             "  FROM TORVO_GER.PAGAMENTO_FATURA_WF F",
             "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR",
             "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
             "  CROSS JOIN TORVO.CONFIG_TORVO CFG",
             "  LEFT JOIN TORVO_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE",
             "  LEFT JOIN TORVO_FIN.INDICE INN ON INN.CODIGO_INDICE = CFG.MOEDA_NACIONAL",
             " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND F.SITUACAO = 'P'",
             " UNION ALL",
             // 4. reversed settlements, through the reversed movement
             "SELECT 0, 'Aprovado', M.DATA, PR.CODIGO_TIPO_BAIXA, M.USUARIO, M.DATA, " + colunasMovimento + estornoValores,
             estornoOrigem,
             "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO",
             "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
             pagamentoEstornado,
             " UNION ALL",
             // 5. the reversal entries, through the movement they made
             "SELECT 1, 'Aprovado', EP.DATA, PR.CODIGO_TIPO_BAIXA, EP.USUARIO, EP.DATA_CRIACAO, " + colunasMovimento +
                 estornoValores,
             estornoOrigem,
             "  LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO",
             "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
             pagamentoEstornado,
             "       ) B, TORVO_FIN.TITULO_PAGAR T, TORVO.CONFIG_TORVO CFG",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial",
             " ORDER BY B.DATA, B.DATA_CRIACAO"});
    // clang-format on
    Q_Baixa.AfterOpen = [this](db::TDataSet* d) { Q_BaixaAfterOpen(d); };
    // The left joins keep the configuration row when the title was paid in fewer than two foreign
    // currencies; the missing one is null. The two column names equal the parameter names of
    // Q_Resumo, and its BeforeOpen relies on that.
    prepara(Q_ConfigTorvo, "Q_ConfigTorvo",
            {"SELECT C.CONTA_MOEDA_INTERNACIONAL, M1.MOEDA_PAGAMENTO MOEDA_INTERNACIONAL1,",
             "       M2.MOEDA_PAGAMENTO MOEDA_INTERNACIONAL2", "  FROM TORVO.CONFIG_TORVO C",
             "  LEFT JOIN " + MoedasPagamentoNumeradas("sequencial_titulo_pagar") + " M1 ON M1.RN = 1",
             "  LEFT JOIN " + MoedasPagamentoNumeradas("sequencial_titulo_pagar") + " M2 ON M2.RN = 2"});
    // The national amount takes invoice settlements unless the title is kept in the first foreign
    // currency. The IS NULL tests are needed because <> with a null on either side is not true,
    // and a title without currency would drop out of the sum.
    prepara(Q_Resumo, "Q_Resumo",
            {"SELECT NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_TITULO P",
             " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL), 0)",
             "       + NVL((SELECT SUM(F.VALOR_LIQUIDO) FROM TORVO_FIN.PAGAMENTO_FATURA F, TORVO_FIN.TITULO_PAGAR T",
             " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR",
             "   AND (T.CODIGO_INDICE IS NULL OR C.MOEDA_ESTRANGEIRA1 IS NULL",
             "        OR T.CODIGO_INDICE <> C.MOEDA_ESTRANGEIRA1)), 0) VALOR_LIQUIDADO_N,",
             "       " + liquidadoEstrangeira("C.MOEDA_ESTRANGEIRA1", ":moeda_internacional1") + " VALOR_LIQUIDADO1_E,",
             "       " + liquidadoEstrangeira("C.MOEDA_ESTRANGEIRA2", ":moeda_internacional2") + " VALOR_LIQUIDADO2_E",
             "  FROM TORVO.CONFIG_TORVO C"});
    Q_Resumo.AfterOpen = [this](db::TDataSet* d) { Q_ResumoAfterOpen(d); };
    // The payment currencies as Q_ConfigTorvo last read them (none while closed).
    Q_Resumo.BeforeOpen = [this](db::TDataSet*) {
        // One name serves as parameter here and as column there. A closed or empty query gives
        // null, which matches no payment currency, so that part of the foreign amounts comes to 0.
        const bool lido = Q_ConfigTorvo.Active() && !Q_ConfigTorvo.IsEmpty();
        for (const char* p : {"moeda_internacional1", "moeda_internacional2"})
            Q_Resumo.ParamByName(p).SetValue(lido ? Q_ConfigTorvo.FieldByName(p)->Value() : Value());
    };
    // clang-format off
    prepara(Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor",
            {"SELECT h.sequencial_pagamento, p.numero_pagamento, p.data_pagamento, m.modalidade_pagamento,",
             "       DECODE(h.retorno, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado', h.retorno) retorno,",
             "       h.data_baixa, h.usuario_cancelamento, h.data_cancelamento",
             "  FROM torvo_fin.historico_cancelamento_pagfor h",
             "  LEFT JOIN torvo_fin.pagamento_eletronico p ON p.sequencial_pagamento = h.sequencial_pagamento",
             "  LEFT JOIN torvo_fin.titulo_pagar_modalidade m",
             "    ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade",
             " WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar",
             " ORDER BY h.data_cancelamento DESC"});
    // clang-format on
    prepara(Q_HistoricoCancelamento, "Q_HistoricoCancelamento",
            {"select h.data_criacao ,"
             "       h.data , "
             "       h.usuario , "
             "       h.valor   "
             "  from torvo_fin.historico_cancelamento_liquida h"
             "  where tipo = 'P'"
             "    and id_documento = :sequencial_titulo "
             "   order by data_criacao desc "});
    // The format belongs to the field of the dataset just opened, so it is set again after each
    // opening.
    Q_HistoricoCancelamento.AfterOpen = [](db::TDataSet* d) {
        d->FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00");
    };
    // The creation of the title is added as a first step from the title itself, so a title without
    // approvals still shows one row. ORDEM keeps it ahead of the approvals, whatever their dates.
    // A type outside the four listed, or a null one, reads as "Pendente".
    prepara(Q_HistoricoAprovacao, "Q_HistoricoAprovacao",
            {"SELECT TIPO, DESCRICAO_TIPO, USUARIO, DATA FROM (",
             "SELECT 'C' TIPO, 'Criação' DESCRICAO_TIPO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA,",
             "       1 ORDEM, 0 ID_TITULO_PAGAR_APROVACAO",
             "  FROM TORVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar", " UNION ALL",
             "SELECT A.TIPO, DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', 'Não Aprovado',"
             " 'Pendente'),",
             "       A.USUARIO, A.DATA, 2, A.ID_TITULO_PAGAR_APROVACAO",
             "  FROM TORVO_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar)",
             " ORDER BY ORDEM, ID_TITULO_PAGAR_APROVACAO, DATA"});
    // Company 0 or null compares the column with itself and so takes the largest number among the
    // companies; company 3 reads its own. A parameter row without a number counts as 1, but with
    // no row at all max() returns null.
    prepara(Q_Parametros, "Q_Parametros",
            {"select max(nvl(p.qtde_aprovacao_financeira,1)) qtde_aprovacao_financeira"
             "  from torvo_fin.parametros p"
             " where p.codigo_empresa = decode(nvl(:codigo_empresa,0),0,p.codigo_empresa,:codigo_empresa)"});
}

// ---- the page ----

void TF_Titulo_Pagar_Detalhe::montaHistorico() {
    // Links each source to its query before the controls are made. The texts in the currency
    // panels get just a field name here: Q_BaixaAfterOpen and Q_ResumoAfterOpen later give some of
    // them their source.
    DS_Baixa.SetDataSet(&Q_Baixa);
    DS_Resumo.SetDataSet(&Q_Resumo);
    DS_HistoricoCancelamentoPagFor.SetDataSet(&Q_HistoricoCancelamentoPagFor);
    DS_HistoricoCancelamento.SetDataSet(&Q_HistoricoCancelamento);
    DS_HistoricoAprovacao.SetDataSet(&Q_HistoricoAprovacao);
    // The columns appear in the order of the list, since each one is appended to the grid.
    auto colunas = [](TDBGrid* g, std::initializer_list<std::pair<const char*, const char*>> lista) {
        for (const auto& [campo, titulo] : lista) {
            TColumn* c = g->AddColumn();
            c->FieldName = campo;
            c->Title.Caption = titulo;
        }
    };
    DBGrid1 = poe<TDBGrid>(this, TabSheet3, "DBGrid1");
    DBGrid1->SetDataSource(&DS_Baixa);
    // clang-format off
    colunas(DBGrid1, {{"CONCILIADO", "Conc."}, {"DATA", "Data"}, {"CODIGO_TIPO_BAIXA", "Tipo"}, {"CIFRA", "Moeda"},
                      {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"},
                      {"VALOR_LIQUIDO", "Líquido"}, {"VALOR_COTACAO", "Cotação"}, {"CODIGO_BANCO", "Banco"},
                      {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"}, {"SITUACAO", "Situação"},
                      {"DOCUMENTO", "Documento"}, {"OBSERVACAO", "Observações"}, {"USUARIO", "Usuário"},
                      {"DATA_CRIACAO", "Data Criação"}});
    // clang-format on
    DBGrid1->OnDrawColumnCell = [this](TCustomDBGrid* g, TGridCellCanvas& c, int col, TColumn* coluna,
                                       TGridDrawState st) { DBGrid1DrawColumnCell(g, c, col, coluna, st); };
    // The button and the menu item with Ctrl+P lead to the same printing; MenuItem6Click looks at
    // the button's state first, so disabling the button is enough to turn off both.
    B_Imprime = poe<TSpeedButton>(this, TabSheet3, "B_Imprime", "Im&prime");
    B_Imprime->OnClick = [this](TComponent* s) { b_imprimirClick(s); };
    PopupMenuHistorico = Create<TPopupMenu>(this, "PopupMenuHistorico");
    MenuItem6 = Create<TMenuItem>(this, "MenuItem6");
    MenuItem6->SetCaption("Imprime");
    MenuItem6->SetShortCut(ShortCut('P', ssCtrl));
    MenuItem6->OnClick = [this](TComponent* s) { MenuItem6Click(s); };
    PopupMenuHistorico->Items().Add(MenuItem6);
    DBGrid1->SetPopupMenu(PopupMenuHistorico);

    Panel3 = poe<TPanel>(this, TabSheet3, "Panel3");
    // A starting height; LegendasMoeda sets 83 or 110 once it knows how many currency rows are
    // shown.
    Panel3->SetHeight(112);
    pLegenda = poe<TPanel>(this, Panel3, "pLegenda");
    poe<TLabel>(this, pLegenda, "LabelLegenda", "Legenda");
    poe<TLabel>(this, pLegenda, "LabelLiquidacao", "Liquidação");
    poe<TLabel>(this, pLegenda, "LabelEstorno", "Estorno");
    pMoedaNacional = poe<TPanel>(this, Panel3, "pMoedaNacional");
    pCotacao = poe<TPanel>(this, Panel3, "pCotacao");
    poe<TLabel>(this, pCotacao, "LabelCotacao", "Cotação");
    pMoedaEstrangeira = poe<TPanel>(this, Panel3, "pMoedaEstrangeira");
    lbMoedaNacional = poe<TLabel>(this, pMoedaNacional, "lbMoedaNacional", "Moeda Nacional");
    lbMoedaEstrangeira = poe<TLabel>(this, pMoedaEstrangeira, "lbMoedaEstrangeira", "U$");
    // The tops are shared by the three panels: 23 original, 38 updated, 53 settled in national
    // currency, 68 and 81 settled in foreign ones, 94 open. A label moved here must be moved
    // together with the texts made below.
    auto linha = [&](TLabel*& l, const char* nome, const char* caption, int top) {
        l = poe<TLabel>(this, pMoedaNacional, nome, caption);
        l->SetTop(top);
    };
    // Local pointers are enough for these two labels, as no other method here changes them.
    TLabel* original = nullptr;
    TLabel* atualizado = nullptr;
    linha(original, "LabelOriginal", "Original", 23);
    linha(atualizado, "LabelAtualizado", "Atualizado", 38);
    linha(LbNacional, "LbNacional", "Liquidado", 53);
    linha(LbEstrangeira1, "LbEstrangeira1", "Liquidado", 68);
    linha(LbEstrangeira2, "LbEstrangeira2", "Liquidado", 81);
    linha(Label42, "Label42", "Em Aberto", 94);
    auto texto = [&](TDBText*& t, TWinControl* pai, const char* nome, const char* campo, int top) {
        t = poe<TDBText>(this, pai, nome);
        t->SetDataField(campo);
        t->SetTop(top);
    };
    // Reused for the texts that no member needs; each call overwrites the pointer, while the
    // control stays in its panel.
    TDBText* aux = nullptr;
    texto(aux, pMoedaNacional, "DBTextOriginal", "VALOR_TITULO", 23);
    texto(aux, pMoedaNacional, "DBTextAtualizado", "VALOR_ATUALIZADO", 38);
    texto(DBTextNacional, pMoedaNacional, "DBTextNacional", "VALOR_LIQUIDADO_N", 53);
    texto(DBText27, pMoedaNacional, "DBText27", "VALOR_LIQUIDADO1_E", 68);
    texto(DBText15, pMoedaNacional, "DBText15", "VALOR_LIQUIDADO2_E", 81);
    // The field named here is a starting value: Q_BaixaAfterOpen changes both source and field
    // according to whether the title has settlements.
    texto(DBText11, pMoedaNacional, "DBText11", "VALOR_ABERTO", 94);
    texto(aux, pCotacao, "DBTextValorCambio", "VALOR_CAMBIO", 23);
    texto(aux, pCotacao, "DBTextCotacaoHoje", "COTACAO_HOJE", 38);
    texto(DBText35, pCotacao, "DBText35", "COTACAO_HOJE", 94);
    texto(aux, pMoedaEstrangeira, "DBTextValorTotal", "VALOR_TOTAL", 23);
    texto(aux, pMoedaEstrangeira, "DBTextAtualizadoDolar", "VALOR_ATUALIZADO_DOLAR", 38);
    texto(DBText41, pMoedaEstrangeira, "DBText41", "VALOR_LIQUIDO_DOLAR", 68);
    texto(DBText43, pMoedaEstrangeira, "DBText43", "VALOR_LIQUIDO_DOLAR", 81);
    texto(DBText42, pMoedaEstrangeira, "DBText42", "VALOR_LIQUIDO_DOLAR", 94);
    montaRelatorioHistorico();
}

// When sql_baixa is filled it replaces the query's text, which also drops the filter that
// TotalPagoSemModalidade puts there. The parameters are set after the text, since they belong to
// it.
void TF_Titulo_Pagar_Detalhe::AbreBaixas() {
    Q_Baixa.Close();
    Q_Baixa.SQL().SetText(sql_baixa.empty() ? Q_Baixa.SQL().Text() : sql_baixa);
    Q_Baixa.ParamByName("sequencial").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    // The rate and the settled amount are asked for a whole day, so the time is cut off: 45000.73
    // becomes 45000. The day is the server's, not the workstation's.
    Q_Baixa.ParamByName("HOJE").SetAsDateTime(DateTime(std::floor(core::DataServidor().days())));
    Q_Baixa.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::TDataSet* d) {
    for (const char* f : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_COTACAO"})
        d->FieldByName(f)->SetDisplayFormat("##,###,##0.00");
    // VALOR_LIQUIDADO is a sum over the whole list repeated on its rows: approved rows add,
    // reversal entries subtract, and those awaiting approval count 0. A payment of 100 that was
    // reversed appears as 100 and as minus 100, leaving 0.
    d->FieldByName("VALOR_LIQUIDADO")->SetDisplayFormat(d->FieldByName("VALOR_ABERTO")->DisplayFormat());
    // The open amount of the settlements when there are any, else the
    // title's updated value.
    if (!d->IsEmpty()) {
        // VALOR_ABERTO is computed from the title and is the same on each row, so the grid's
        // current row does not matter. For a title in another currency it is converted at today's
        // rate: 1000 less 400 settled, at rate 5, gives 3000.
        DBText11->SetDataSource(&DS_Baixa);
        DBText11->SetDataField("VALOR_ABERTO");
    } else {
        DBText11->SetDataSource(DBText8->DataSource());
        DBText11->SetDataField("VALOR_ATUALIZADO");
    }
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(db::TDataSet* d) {
    for (const char* f : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
        d->FieldByName(f)->SetDisplayFormat(",0.00");
    // The texts are attached once the summary has been opened, so they do not show its fields
    // before the first reading.
    for (TDBText* t : {DBTextNacional, DBText27, DBText15}) t->SetDataSource(&DS_Resumo);
}

// The row's font tells reversals from settlements, the two entries of the legend. The focused
// selection is tested last and wins, so a reversal under the cursor is drawn white, not red.
void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(TCustomDBGrid* g, TGridCellCanvas& c, int, TColumn*,
                                                    TGridDrawState st) {
    db::TDataSet* d = g->DataSet();
    // Without a dataset the test stops before the field is read and the colour is black.
    c.FontColor = d && d->FieldByName("ESTORNO")->AsFloat() == 1 ? clRed : clBlack;
    if (st.Selected && st.Focused) c.FontColor = clWhite;
}

// Sums the gross amounts after narrowing the settlements to those without a payment modality. It
// works on Q_Baixa itself, so the query is left open on the narrowed rows when the method returns.
double TF_Titulo_Pagar_Detalhe::TotalPagoSemModalidade() {
    std::string texto = sql_baixa.empty() ? Q_Baixa.SQL().Text() : sql_baixa;
    const std::string marca = "/*FILTRO*/";
    // The mark stands in the first selection of the union and is replaced once, so the condition
    // reaches the settlements alone. It names the table as pagamento_titulo, which must remain the
    // alias there. A text without the mark runs as it is.
    const auto pos = texto.find(marca);
    if (pos != std::string::npos)
        texto.replace(pos, marca.size(), "AND pagamento_titulo.id_titulo_pagar_modalidade is null");
    Q_Baixa.Close();
    Q_Baixa.SQL().SetText(texto);
    Q_Baixa.ParamByName("sequencial").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Baixa.ParamByName("HOJE").SetAsDateTime(DateTime(std::floor(core::DataServidor().days())));
    Q_Baixa.Open();
    // Leaves before the bookmark is taken, as an empty result has no row to return to.
    if (Q_Baixa.IsEmpty()) return 0;
    const db::TDataSet::TBookmark marcaLinha = Q_Baixa.GetBookmark();
    // The controls are held while the loop walks the rows, so the grid does not follow each step;
    // it must be paired with the EnableControls below.
    Q_Baixa.DisableControls();
    double total = 0;
    for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
        const double bruto = Q_Baixa.FieldByName("VALOR_BRUTO")->AsFloat();
        // Reversal entries subtract: a gross payment of 100 with its reversal and another of 60
        // gives 100 - 100 + 60 = 60.
        total += Q_Baixa.FieldByName("ESTORNO")->AsFloat() != 0 ? -bruto : bruto;
    }
    // The row is restored before the controls are released, so the grid sees just the final
    // position.
    Q_Baixa.GotoBookmark(marcaLinha);
    Q_Baixa.EnableControls();
    return total;
}

// ---- currency panels and captions ----

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool Estrangeira) {
    // The legend and the national panel are shown for either kind of title; the rate and foreign
    // panels follow the argument.
    pLegenda->SetVisible(true);
    pMoedaNacional->SetVisible(true);
    pCotacao->SetVisible(Estrangeira);
    pMoedaEstrangeira->SetVisible(Estrangeira);
    if (pCotacao->Visible()) {
        // The panels stand side by side: the national one starts at 185 and with width 409 ends at
        // 594, 8 short of the rate panel at 602. A change to one position or width has to keep
        // that chain.
        pCotacao->SetLeft(602);
        pMoedaEstrangeira->SetLeft(680);
        pMoedaNacional->SetLeft(185);
        pLegenda->SetLeft(0);
        pMoedaNacional->SetWidth(409);
    } else {
        // With the other two panels hidden, the national one takes over part of their room.
        pMoedaNacional->SetWidth(608);
    }
}

namespace {

// The open amount is one row spread over the national, rate and foreign panels, so its label and
// three values move together.
void linhaEmAberto(TF_Titulo_Pagar_Detalhe& d, int top) {
    for (TControl* c : std::initializer_list<TControl*>{d.Label42, d.DBText11, d.DBText35, d.DBText42}) c->SetTop(top);
}

// Puts the open amount at 68, the place of the first foreign row, so that row must be hidden when
// this is used. The row moves up 26 and the panel becomes 27 lower than in the expanded layout.
void compacto(TF_Titulo_Pagar_Detalhe& d) {
    linhaEmAberto(d, 68);
    d.Panel3->SetHeight(83);
}

// Returns the open amount to 94, below the second foreign row at 81, which leaves room for both
// foreign rows.
void expandido(TF_Titulo_Pagar_Detalhe& d) {
    linhaEmAberto(d, 94);
    d.Panel3->SetHeight(110);
}

}  // namespace

// Sets the currency symbols and decides which foreign rows are shown. Several captions are
// extended rather than replaced, so the method expects them as montaHistorico built them; a second
// run would append the symbols again.
void TF_Titulo_Pagar_Detalhe::LegendasMoeda() {
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add(
        "SELECT (SELECT I.CIFRA FROM TORVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,");
    q.SQL().Add(
        "       (SELECT I.CIFRA FROM TORVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1)"
        " CIFRA_ESTRANGEIRA1,");
    q.SQL().Add("       C.CONTA_MOEDA_INTERNACIONAL, I1.CIFRA CIFRA_INTERNACIONAL1, I2.CIFRA CIFRA_INTERNACIONAL2");
    q.SQL().Add("  FROM TORVO.CONFIG_TORVO C");
    // The same numbered view serves Q_ConfigTorvo, so currency 1 here is the one whose amount
    // Q_Resumo returns in its first foreign column. Changing the order in just one place would put
    // a symbol beside another currency's amount.
    q.SQL().Add("  LEFT JOIN " + MoedasPagamentoNumeradas("sequencial_titulo_pagar") + " M1 ON M1.RN = 1");
    q.SQL().Add("  LEFT JOIN TORVO_FIN.INDICE I1 ON I1.CODIGO_INDICE = M1.MOEDA_PAGAMENTO");
    q.SQL().Add("  LEFT JOIN " + MoedasPagamentoNumeradas("sequencial_titulo_pagar") + " M2 ON M2.RN = 2");
    q.SQL().Add("  LEFT JOIN TORVO_FIN.INDICE I2 ON I2.CODIGO_INDICE = M2.MOEDA_PAGAMENTO");
    // The name stands in both views, and setting it once by name covers the two.
    q.ParamByName("sequencial_titulo_pagar").SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    q.Open();
    // 1.
    if (q.IsEmpty()) {
        // Without a configuration row there is no symbol to add, so the captions stay as built and
        // the open amount moves up.
        for (TControl* c : std::initializer_list<TControl*>{LbEstrangeira1, DBText27, DBText41}) c->SetVisible(false);
        compacto(*this);
        return;
    }
    const std::string N = q.FieldByName("CIFRA_NACIONAL")->AsString();
    const std::string E1 = q.FieldByName("CIFRA_ESTRANGEIRA1")->AsString();
    const auto C = q.FieldByName("CONTA_MOEDA_INTERNACIONAL")->AsInteger();
    const std::string I1 = q.FieldByName("CIFRA_INTERNACIONAL1")->AsString();
    const std::string I2 = q.FieldByName("CIFRA_INTERNACIONAL2")->AsString();
    // 2.
    lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + " (" + N + ") ");
    // A first value from the title's own symbol; for a foreign title it is replaced a few lines
    // below by the one looked up from its currency code.
    lbMoedaEstrangeira->SetCaption(campo("CIFRA")->AsString());
    const Value indice = campo("CODIGO_INDICE")->Value();
    const Value nacional = core::LeConfiguracao("MOEDA_NACIONAL");
    // A title without currency, or a configuration without a national one, counts as national. The
    // codes are compared as numbers, so their text form does not matter.
    const bool estrangeira = !indice.isNull() && !nacional.isNull() && indice.asDouble() != nacional.asDouble();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice));
    // Label, national text and foreign text of a row are switched together; b_imprimirClick later
    // reads the visibility of the first two to decide whether to print the foreign amount.
    auto linha1 = [&](bool v) {
        for (TControl* c : std::initializer_list<TControl*>{LbEstrangeira1, DBText27, DBText41}) c->SetVisible(v);
    };
    auto linha2 = [&](bool v) {
        for (TControl* c : std::initializer_list<TControl*>{LbEstrangeira2, DBText15, DBText43}) c->SetVisible(v);
    };
    // Nothing foreign configured or paid hides both rows. A configured currency with no foreign
    // payment, and the flag not 1, shows the first row with the configured symbol. Otherwise the
    // symbols come from the payments: paid first in US$ and then in €, the title shows both rows
    // in that order.
    if (E1.empty() && C == 0 && I1.empty() && I2.empty()) {
        linha1(false);
        linha2(false);
        compacto(*this);
    } else if (C != 1 && I1.empty() && I2.empty()) {
        LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + " (" + E1 + ") ");
        linha1(true);
        linha2(false);
        expandido(*this);
    } else {
        lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + " (" + I1 + ") ");
        if (!I1.empty()) LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + " (" + I1 + ") ");
        linha1(!I1.empty());
        if (!I2.empty()) LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + " (" + I2 + ") ");
        linha2(!I2.empty());
        // Reached with both symbols empty when the flag is 1 but no foreign payment was made; both
        // rows are hidden then, so the short layout fits.
        if (I1.empty() && I2.empty())
            compacto(*this);
        else
            expandido(*this);
    }
}

// Brings the panels in line with the title's currency, by the same test as LegendasMoeda. The
// foreign caption is replaced here, not extended, so the page can be entered repeatedly.
void TF_Titulo_Pagar_Detalhe::PaginaHistorico() {
    const Value indice = campo("CODIGO_INDICE")->Value();
    const Value nacional = core::LeConfiguracao("MOEDA_NACIONAL");
    const bool estrangeira = !indice.isNull() && !nacional.isNull() && indice.asDouble() != nacional.asDouble();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice));
    // A title with nothing left open has today's rate set to 0. The field is written just while
    // the title is being edited, since viewing must not change it.
    if (campo("VALOR_ABERTO")->AsFloat() == 0 && emEdicao()) campo("COTACAO_HOJE")->SetAsFloat(0);
}

// ---- the printed history ----

void TF_Titulo_Pagar_Detalhe::montaRelatorioHistorico() {
    // Lays out the report once; Q_Baixa drives it, giving one detail line for each of its rows.
    // Elements that show the title get no dataset yet and are collected in camposDoTitulo_ for
    // b_imprimirClick to connect. Running this twice would add the bands and the collected
    // pointers again.
    rpt::TReport& r = RB_Relatorio;
    r.Name = "RB_Relatorio";
    r.ReportTitle = "Histórico Pagamento";
    paginaA4(r, 6.35);
    r.DataSet = &Q_Baixa;
    r.BeforePrint = [this](rpt::TReport& s, bool& p) { RB_RelatorioBeforePrint(s, p); };
    auto& cab = r.AddBand(rpt::rbPageHeader, "ppHeaderBand1");
    cab.Height = 150;
    // An empty frame for the picture, found again by its name in RB_RelatorioBeforePrint.
    auto& logo = cab.Add<rpt::TReportImage>("ppLogotipo");
    logo.Width = 120;
    logo.Height = 50;
    logo.Stretch = true;
    rotulo(cab, "ppTitulo", "Histórico Pagamento", 250, 0, 250).Font.Size = 14;
    const std::pair<const char*, const char*> dados[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
                                                         {"N° Título:", "NUMERO_TITULO"},
                                                         {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"},
                                                         {"Vencimento:", "DATA_VENCIMENTO"},
                                                         {"Valor:", "VALOR"}};
    // The five lines start at 56 and step by 14, so the last one stands at 112 and ends by 126,
    // clear of the column headings at 134.
    double y = 56;
    for (const auto& [texto, coluna] : dados) {
        rotulo(cab, std::string("ppL") + coluna, texto, 0, y, 80);
        // The namespace is written out because the form has a method of the same name, which would
        // hide this function.
        auto& t = payables::campo(cab, std::string("pp") + coluna, nullptr, coluna, 80, y, 400);
        if (std::string(coluna) == "DATA_VENCIMENTO") t.DisplayFormat = "dd/mm/yyyy";
        if (std::string(coluna) == "VALOR") t.DisplayFormat = "#,0.00;-#,0.00";
        camposDoTitulo_.push_back(&t);
        y += 14;
    }
    // valor marks the money columns, which get the number format and right alignment.
    struct Coluna {
        const char *titulo, *campo;
        double left, width;
        bool valor;
    };
    // Each column starts where the one before ends, save for a gap of 5 after the right-aligned
    // amounts: 335 + 60 is 395 and the bank starts at 400. The last ends at 720, so widening one
    // means moving those to its right.
    const Coluna colunas[] = {
        {"Conc.", "CONCILIADO", 0, 30, false},        {"Data", "DATA", 30, 60, false},
        {"Tipo", "CODIGO_TIPO_BAIXA", 90, 30, false}, {"Moeda", "CIFRA", 120, 35, false},
        {"Bruto", "VALOR_BRUTO", 155, 60, true},      {"Acréscimos", "ACRESCIMOS", 215, 60, true},
        {"Descontos", "DESCONTOS", 275, 60, true},    {"Líquido", "VALOR_LIQUIDO", 335, 60, true},
        {"Banco", "CODIGO_BANCO", 400, 35, false},    {"Agência", "CODIGO_AGENCIA", 435, 45, false},
        {"Conta", "NUMERO_CONTA", 480, 60, false},    {"Documento", "DOCUMENTO", 540, 110, false},
        {"Usuário", "USUARIO", 650, 70, false}};
    auto& det = r.AddBand(rpt::rbDetail, "ppDetailBand1");
    det.Height = 14;
    for (const Coluna& c : colunas) {
        // The heading goes into the page header and the value into the detail band, with the same
        // left and width, so both come from one entry of the table.
        rotulo(cab, std::string("ppH") + c.campo, c.titulo, c.left, 134, c.width);
        auto& t = payables::campo(det, std::string("ppD") + c.campo, &Q_Baixa, c.campo, c.left, 0, c.width);
        if (c.valor) {
            t.DisplayFormat = "#,0.00;-#,0.00";
            t.Alignment = taRightJustify;
        }
    }
    auto& sum = r.AddBand(rpt::rbSummary, "ppSummaryBand1");
    sum.Height = 110;
    // A null dataset means a value of the title, which joins the elements connected at printing.
    // The names are built from nome, and b_imprimirClick finds four of these elements by them, so
    // a rename has to be made in both places.
    auto linha = [&](const char* nome, const char* texto, db::TDataSet* ds, const char* coluna, double top) {
        rotulo(sum, std::string("ppL") + nome, texto, 400, top, 100);
        auto& t = payables::campo(sum, std::string("pp") + nome, ds, coluna, 500, top, 120);
        t.DisplayFormat = "#,0.00;-#,0.00";
        t.Alignment = taRightJustify;
        if (!ds) camposDoTitulo_.push_back(&t);
    };
    linha("Original", "Original", nullptr, "VALOR", 10);
    linha("Atualizado", "Atualizado", nullptr, "VALOR_LIQUIDO", 30);
    linha("LiquidadoN", "Liquidado", &Q_Resumo, "VALOR_LIQUIDADO_N", 50);
    linha("LiquidadoE", "Liquidado", &Q_Resumo, "VALOR_LIQUIDADO1_E", 70);
    // Read from the settlements, where each row carries the same open amount, so the row current
    // at the end of the report serves.
    linha("EmAberto", "Em Aberto", &Q_Baixa, "VALOR_ABERTO", 90);
    auto& rod = r.AddBand(rpt::rbPageFooter, "ppFooterBand1");
    rod.Height = 20;
    rotulo(rod, "ppProduto", "Torvo", 0, 2, 200);
    auto& emissao = rod.Add<rpt::TReportSysData>("ppEmissao");
    emissao.Data = rpt::TSysData::DateTime;
    emissao.Text = "Emissão : ";
    emissao.Left = 250;
    emissao.Top = 2;
    emissao.Width = 200;
    auto& pagina = rod.Add<rpt::TReportSysData>("ppPagina");
    pagina.Data = rpt::TSysData::PageDescription;
    pagina.Left = 600;
    pagina.Top = 2;
    pagina.Width = 118;
}

// Loads the company's logo when printing starts. A frame that is missing, disabled or tagged with
// a value other than 0 is left as it is.
void TF_Titulo_Pagar_Detalhe::RB_RelatorioBeforePrint(rpt::TReport& r, bool&) {
    auto* logo = r.Find<rpt::TReportImage>("ppLogotipo");
    if (!logo || !logo->Enabled || logo->Tag != 0) return;
    // An error while the logo is read is swallowed on purpose of the output: the history still
    // prints, without the picture.
    try {
        if (auto img = core::LogotipoEmpresa()) logo->Picture = std::make_shared<rpt::TRgbImage>(*img);
    } catch (const std::exception&) {}
}

// Adapts the report to what the page shows before previewing it. It needs Q_Baixa open with rows;
// otherwise the message is followed by Abort and no preview is made.
void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TComponent*) {
    // 1.
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
        MessageDlg("Não há Dados para Imprimir! ", mtInformation, mbOK);
        Abort();
    }
    // 2.
    rpt::TReport& r = RB_Relatorio;
    // The elements are used without a test, so the names must stay those that
    // montaRelatorioHistorico builds.
    auto* lE = r.FindElement("ppLLiquidadoE");
    auto* vE = r.FindElement("ppLiquidadoE");
    auto* lA = r.FindElement("ppLEmAberto");
    auto* vA = r.FindElement("ppEmAberto");
    const bool semEstrangeira = !LbEstrangeira1->Visible() && !DBText27->Visible();
    lE->Enabled = vE->Enabled = !semEstrangeira;
    // With the foreign row left out, the open amount moves up into its place: at 96 units per
    // inch, 0.8646 * 96 - 13 is about 70, the top of that row. The other case sets 90 again,
    // because the same report object is reused for later printings.
    lA->Top = vA->Top = semEstrangeira ? 0.8646 * rpt::UnitsPerInch - 13 : 90;
    if (semEstrangeira) r.Find<rpt::TReportLabel>("ppLLiquidadoN")->Caption = LbNacional->Caption();
    // Connected at each printing, so the elements follow the table the form holds at that moment.
    for (rpt::TReportDBText* t : camposDoTitulo_) t->DataSet = MainTable;
    // 3.
    framework::GlobaisDaTela globais;
    // A new preview form is created for each printing and receives the report just adjusted.
    globais.Aponta(framework::F_Preview, Create<framework::TF_Preview>(this, ""))->Execute(r);
}

void TF_Titulo_Pagar_Detalhe::MenuItem6Click(TComponent* Sender) {
    // The shortcut can reach this handler without the button, so the button's state is tested
    // here; otherwise Ctrl+P would print while the button is disabled.
    if (B_Imprime->Enabled()) b_imprimirClick(Sender);
}

}  // namespace payables
