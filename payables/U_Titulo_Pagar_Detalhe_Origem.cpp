// The title's origin and the documents it is tied to: the origin choice and
// its rules, the contract and enrolment fields, the billing location of
// entry-invoice titles, and the read-only pages of the linked invoices, the
// advance compensation, the conversion and the advance titles.
#include "core/SharedDatabase.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// Lines are appended and the SQL is never cleared, so a query must pass here once: a second call
// would add a second statement after the first. An empty list is allowed and sets just the name
// and the database, as the conversion queries use it.
void prepara(db::TQuery& q, const char* nome, std::initializer_list<const char*> linhas) {
    q.SetName(nome);
    q.SetDatabaseName(core::kDatabaseName);
    for (const char* l : linhas) q.SQL().Add(l);
}

// What a title must be for its advance totals: an advance not refused,
// with a registered supplier and company, an apportionment line on an
// existing expense item, and no travel advance behind it.
#define ADIANTAMENTO_VALIDO                                                                                \
    "   AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'"                                      \
    "   AND EXISTS (SELECT 1 FROM TORVO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)" \
    "   AND EXISTS (SELECT 1 FROM TORVO_FIS.EMPRESA EM WHERE EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA)"        \
    "   AND NOT EXISTS (SELECT 1 FROM TORVO_VEN.ADIANTAMENTO_VIAGEM AV"                                    \
    "                    WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)"
// This text is glued to the neighbouring string literals at compile time. It starts with AND, so
// it must follow a WHERE condition, and it expects the title under the alias T. It stands apart
// from ADIANTAMENTO_VALIDO because the third part of Q_Total uses that one without asking for an
// expense item.
#define COM_EMPENHO                                                                      \
    "   AND EXISTS (SELECT 1 FROM TORVO_FIN.CUSTO_TITULO_PAGAR CT, TORVO_GER.EMPENHO GE" \
    "                WHERE CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"       \
    "                  AND GE.CODIGO_EMPENHO = CT.CODIGO_EMPENHO)"

}  // namespace

// ---- the origin choice ----

void TF_Titulo_Pagar_Detalhe::MontaOrigens(int utilizaAcademico) {
    // Captions and codes are two parallel lists, and the rest of the form addresses the options by
    // position. Positions 0 to 4 are fixed: M, T, A, D, P. With the academic option C takes 5, O
    // takes 6 and L takes 7; without it O is 5 and L is 6. A new option placed before the end
    // would shift the numbers used in the other methods.
    RG_Origem->Items().Clear();
    RG_Origem->Values().Clear();
    auto opcao = [this](const char* caption, const char* codigo) {
        RG_Origem->Items().Add(caption);
        RG_Origem->Values().Add(codigo);
    };
    opcao("Notas de Entradas", "M");
    opcao("Contratos", "T");
    opcao("Adiantamento", "A");
    opcao("Outras Despesas", "D");
    opcao("Previsões", "P");
    // The one optional entry. Its presence makes the count 8 instead of 7, which is how
    // opcoesNaAbertura later tells the two layouts apart.
    if (utilizaAcademico == 1) opcao("Acadêmico", "C");
    opcao("Conversão", "O");
    opcao("Folha Pagamento", "L");
}

// Keeps the user from choosing "Conversão" by hand: a title of another origin has that option
// disabled, while a title that came from a conversion has the whole group locked. "Folha
// Pagamento" is disabled as well once the title is being edited. With seven options these are
// positions 5 and 6, with eight 6 and 7.
void TF_Titulo_Pagar_Detalhe::opcoesNaAbertura() {
    const bool oito = RG_Origem->Items().Count() == 8;
    if (campo("ORIGEM")->AsString() != "O")
        RG_Origem->SetItemEnabled(oito ? 6 : 5, false);
    else
        RG_Origem->SetEnabled(false);
    if (emEdicao()) RG_Origem->SetItemEnabled(oito ? 7 : 6, false);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    // Does nothing unless the list form is on screen and the title's table is open; the second
    // test must come before campo reads the record.
    if (!F_Titulo_Pagar || !F_Titulo_Pagar->Visible() || !MainTable || !MainTable->Active()) return;
    const std::string origem = campo("ORIGEM")->AsString();
    if (origem != "D" && origem != "P") return;
    // For an expense or a forecast, position 3, "Outras Despesas", is the one left enabled among
    // positions 0 to 6.
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

// Reopens part of a forecast for change, and only while it is in edit with approval state N or V.
// The origin is taken from the radio group here, the approval state from the record. The fields in
// the first list also get the window colour, so that they look editable again.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (MainTable->State() != db::dsEdit || RG_Origem->Value() != "P") return;
    const std::string situacao = campo("SITUACAO_APROVACAO")->AsString();
    if (situacao != "N" && situacao != "V") return;
    for (TControl* c : std::initializer_list<TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
        c->SetEnabled(true);
        c->SetColor(clWindow);
    }
    for (TControl* c : std::initializer_list<TControl*>{B_Especie, edmObservacao, edmObservacaoPagEletronico,
                                                        b_adiciona, b_modifica, b_exclui, RG_Origem})
        c->SetEnabled(true);
    // Among these positions a forecast may change to "Outras Despesas" alone, the same rule that
    // desabilita_origem_avulso applies.
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

// Remembers the option held when the group gets the focus, so that RG_OrigemClick can go back to
// it. Entering at 0, clicking 3 and answering No returns the group to 0.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TComponent*) { oldOrigem = RG_Origem->ItemIndex(); }

// Sets the page and fields for the chosen option, then deals with invoices the new origin cannot
// keep. Positions 0 to 2 show the documents page and disable DBEdit20; the others hide the page
// and enable it.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TComponent*) {
    if (!MainTable || !MainTable->Active()) return;
    const int i = RG_Origem->ItemIndex();
    if (i == 0) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
        // The code is written to the record at once because AplicaLocalCobranca, called below,
        // tests the ORIGEM field and not the radio group.
        if (emEdicao()) campo("ORIGEM")->SetAsString("M");
    } else if (i == 4) {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    } else if (i == 1 || i == 2) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
    } else {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    }
    if (MainTable->State() == db::dsEdit) regraEmpresa();
    corPorEstado(DBEdit2);
    corPorEstado(DBEdit20);
    AplicaLocalCobranca();
    // Positions above 2 are those without a documents page, so the question comes up just for
    // them, and only when the open list holds at least one invoice.
    if (i > 2 && Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty()) {
        if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?", mtWarning, mbYesNo) ==
            mrYes) {
            // Kept for the title's next save, in its transaction: a change
            // the user then discards leaves the invoices linked.
            desvinculoNota_ = true;
            // Must follow the raising of desvinculoNota_: the reopening looks at the flag and then
            // shows an empty list, although the database still holds the links.
            reabreNotaEntrada();
        } else {
            RG_Origem->SetItemIndex(oldOrigem);
            if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
        }
    }
}

// Carries out the unlinking that RG_OrigemClick only noted down. It neither starts nor commits a
// transaction, so it has to be called inside that of the title's save. It also leaves
// desvinculoNota_ raised, and without a pending request it returns before touching the database.
void TF_Titulo_Pagar_Detalhe::desvinculaNotasPendentes() {
    if (!desvinculoNota_) return;
    const Value chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    db::TQuery u;
    u.SetDatabaseName(core::kDatabaseName);
    u.SQL().Add("UPDATE TORVO_FIN.TITULO_PAGAR");
    u.SQL().Add("   SET SEQUENCIAL_NOTA_ENTRADA = NULL");
    u.SQL().Add(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
    u.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    u.ExecSQL();
    // The link can be held in two places, the title's own invoice column and the due-date rows. If
    // these rows stayed, the second part of Q_NotaEntrada would go on listing the invoice.
    db::TQuery d;
    d.SetDatabaseName(core::kDatabaseName);
    d.SQL().Add("DELETE FROM TORVO_MAT.VENCIMENTOS_NOTA");
    d.SQL().Add("WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
    d.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    d.ExecSQL();
}

void TF_Titulo_Pagar_Detalhe::descartaDesvinculo() {
    if (!desvinculoNota_) return;
    // The flag is lowered before the list is read again, because reabreNotaEntrada picks its key
    // by it; in the reverse order the invoices would stay hidden.
    desvinculoNota_ = false;
    if (MainTable && MainTable->Active()) reabreNotaEntrada();
}

// Decides visibility by the option's code and not its position, so it holds with and without the
// academic entry. M, T and A are the same three options that RG_OrigemClick knows as 0 to 2.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TComponent*) {
    const std::string v = RG_Origem->Value();
    const bool nota = v == "M" || v == "T" || v == "A";
    Label32->SetVisible(nota);
    TabSheet6->SetTabVisible(nota);
    // The order of the tests matters: campo is reached only after the table is known to exist and
    // be open. The contract fields appear for origin T when CONTRATO_CAMBIO is zero.
    const bool contrato = v == "T" && MainTable && MainTable->Active() && campo("CONTRATO_CAMBIO")->AsFloat() == 0;
    for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(contrato);
    const bool academico = v == "C";
    for (TControl* c : std::initializer_list<TControl*>{dbdtDocumento, lblDocumento, b_Matricula})
        c->SetVisible(academico);
    // The three enrolment controls are placed in one row when they are shown: label at 565, field
    // at 622, button at 698. The label sits 4 pixels lower than the field.
    if (academico) {
        dbdtDocumento->SetTop(100);
        dbdtDocumento->SetLeft(622);
        lblDocumento->SetTop(104);
        lblDocumento->SetLeft(565);
        b_Matricula->SetTop(99);
        b_Matricula->SetLeft(698);
    }
}

// Leaving the group with a contract chosen leads straight to the contract number, under the same
// conditions that make the field visible. CanFocus guards the call, since a hidden or disabled
// control cannot take the focus.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TComponent*) {
    if (RG_Origem->Value() == "T" && campo("CONTRATO_CAMBIO")->AsFloat() == 0 && DBEdit18->CanFocus())
        DBEdit18->SetFocus();
}

// ---- contract and enrolment ----

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TComponent*) {
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    // Offers contracts of the title's supplier and those with no supplier of their own. For the
    // latter the list shows the supplier of the contract type: if the contract has none and its
    // type has 12, the column reads 12. That supplier must exist in FORNECEDOR, or the contract is
    // not listed.
    const Value resultado = framework::F_PesquisaGlobal5->Open(
        "SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
        "       NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT) \"Fornecedor\", C.DATA \"Emissão\",\n"
        "       C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
        "  FROM TORVO_FIN.CONTRATO C, TORVO_FIN.TIPO_CONTRATO T\n"
        " WHERE T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        "   AND T.TIPO IN ('FO','DP','CG')\n"
        "   AND EXISTS (SELECT 1 FROM TORVO_MAT.FORNECEDOR F\n"
        "                WHERE F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT))\n"
        "   AND (C.CODIGO_FORNECEDOR = " +
            std::to_string(campo("CODIGO_FORNECEDOR")->AsInteger()) +
            " OR C.CODIGO_FORNECEDOR IS NULL)\n"
            " ORDER BY C.ID_CONTRATO",
        2, "", framework::pgWordSearch, 1, 1);
    // A null result leaves the contract already in the title as it was.
    if (!resultado.isNull()) campo("ID_CONTRATO")->SetValue(resultado);
}

// Checks a contract number typed by hand, as the search is not the only way to fill it. An empty
// field or another origin passes unchecked. The contract types accepted are the same three as in
// B_ContratoClick.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TComponent*) {
    if (RG_Origem->Value() != "T" || DBEdit18->Text().empty()) return;
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    for (const char* l :
         {" select /*PRG #4044*/ id_contrato                 ",
          " from   TORVO_FIN.CONTRATO C, TORVO_FIN.TIPO_CONTRATO T ",
          " where  T.id_tipo_contrato  = C.id_tipo_contrato ", " and    T.tipo              IN ('FO','DP','CG')    ",
          " and    C.id_contrato       = :p_id_contrato      ",
          " and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       "})
        q.SQL().Add(l);
    q.ParamByName("p_id_contrato").SetValue(campo("ID_CONTRATO")->Value());
    // The one parameter serves both sides of the comparison. For supplier 15, a contract without
    // supplier gives 15 = 15 and passes, while one of supplier 20 gives 20 = 15 and fails. A title
    // with no supplier compares with null, which is never true, so its contract is refused.
    q.ParamByName("p_fornecedor").SetValue(campo("CODIGO_FORNECEDOR")->Value());
    q.Open();
    if (!q.IsEmpty()) return;
    MessageDlg("Este contrato não pertence a este fornecedor !", mtWarning, mbOK);
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    // The user has already seen the message, so the silent EAbort is used to stop whatever was to
    // follow the field's exit.
    Abort();
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TComponent*) {
    if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
    // Enrolments carry no company in this query; it is reached through the grade and its course
    // and must equal the title's. An enrolment without a matching person, grade or course is
    // therefore not listed.
    const Value resultado = framework::F_PesquisaGlobal5->Open(
        "SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_PESSOA_MATRICULADA \"Código\", P.NOME \"Aluno\",\n"
        "       M.SITUACAO \"Situação\"\n"
        "  FROM TORVO_ACAD.MATRICULA M, TORVO_ACAD.PESSOA P, TORVO_ACAD.SERIE S, TORVO_ACAD.CURSO C\n"
        " WHERE P.ID_PESSOA = M.ID_PESSOA_MATRICULADA\n"
        "   AND S.ID_SERIE = M.ID_SERIE\n"
        "   AND C.ID_CURSO = S.ID_CURSO\n"
        "   AND C.CODIGO_EMPRESA = " +
            std::to_string(campo("CODIGO_EMPRESA")->AsInteger()) + "\n ORDER BY P.NOME, M.ANO",
        1, "", framework::pgWordSearch, 1, 1);
    if (!resultado.isNull()) campo("DOCUMENTO")->SetAsString(resultado.toString());
}

// ---- billing location ----

void TF_Titulo_Pagar_Detalhe::AplicaLocalCobranca() {
    // Applies the billing location configured for the title's company and the connected database
    // user. With a row the location is filled in and locked, without one it is left open for the
    // user. Titles not of origin M are left untouched, including the enabled state of the fields.
    if (campo("ORIGEM")->AsString() != "M") return;
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    for (const char* l :
         {"SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social", "  FROM torvo_fin.parametro_local_cobranca p,",
          "       torvo_fis.empresa e", " WHERE p.codigo_empresa_local = e.codigo_empresa",
          "   AND p.codigo_empresa = :codigo_empresa", "   AND upper(p.usuario) = upper(USER)"})
        q.SQL().Add(l);
    q.ParamByName("codigo_empresa").SetValue(campo("CODIGO_EMPRESA")->Value());
    q.Open();
    if (q.IsEmpty()) {
        DBEdit13->SetEnabled(true);
        DBEdit13->SetColor(clWindow);
        B_Local->SetEnabled(true);
        return;
    }
    db::TField* local = campo("CODIGO_EMPRESA_LOCAL");
    // A new title takes the configured location, while an existing one takes it only if it has
    // none. With 7 configured, a new title gets 7, and a title being edited with location 3 keeps
    // 3, though its field is locked too.
    if (MainTable->State() == db::dsInsert || local->AsFloat() == 0) {
        // A field can be written only in an editing state, so calling this method may put a title
        // that was just being browsed into edit.
        if (!emEdicao()) MainTable->Edit();
        local->SetValue(q.FieldByName("codigo_empresa_local")->Value());
        campo("RAZAO_SOCIAL_LOCAL")->SetValue(q.FieldByName("razao_social")->Value());
    }
    DBEdit13->SetEnabled(false);
    DBEdit13->SetColor(clMenu);
    B_Local->SetEnabled(false);
}

// ---- linked documents ----

void TF_Titulo_Pagar_Detalhe::montaConsultasDocumentos() {
    // clang-format off
    prepara(Q_NotaEntrada, "Q_NotaEntrada",
            {"SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,",
             "       CA.CODIGO_CATEGORIA || ' - ' || CA.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,",
             "       N.VALOR_TOTAL VALOR_PAGO, DECODE(T.ORIGEM, 'A', T.VALOR, 0) ADIANTAMENTO,",
             "       SUBSTR(TORVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), "
             "1, 250) ORDEM_COMPRA",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             "  JOIN TORVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA",
             "  LEFT JOIN TORVO_MAT.CATEGORIA_NOTA_ENTRADA CA ON CA.CODIGO_CATEGORIA = N.CODIGO_CATEGORIA",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA V",
             "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_PEC.ACERTO_FORMA_PAGAMENTO AF",
             "                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
             "UNION ALL",
             "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,",
             "       CA.CODIGO_CATEGORIA || ' - ' || CA.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,",
             "       V.VALOR_PAGO VALOR_PAGO,",
             "       (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM TORVO_MAT.VENCIMENTOS_NOTA V2, TORVO_FIN.TITULO_PAGAR T2",
             "         WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA",
             "           AND T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR AND T2.ORIGEM = 'A') ADIANTAMENTO,",
             "       SUBSTR(TORVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), "
             "1, 250) ORDEM_COMPRA",
             "  FROM TORVO_MAT.VENCIMENTOS_NOTA V",
             "  JOIN TORVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA",
             "  LEFT JOIN TORVO_MAT.CATEGORIA_NOTA_ENTRADA CA ON CA.CODIGO_CATEGORIA = N.CODIGO_CATEGORIA",
             " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_PEC.ACERTO_FORMA_PAGAMENTO AF",
             "                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)",
             "UNION ALL",
             "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,",
             "       CA.CODIGO_CATEGORIA || ' - ' || CA.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,",
             "       N.VALOR_TOTAL VALOR_PAGO, NVL(A.VALOR_ADIANTAMENTO, 0) ADIANTAMENTO,",
             "       A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY') ORDEM_COMPRA",
             "  FROM TORVO_PEC.ACERTO_FORMA_PAGAMENTO AF",
             "  JOIN TORVO_PEC.ACERTO A ON A.ID_ACERTO = AF.ID_ACERTO",
             "  JOIN TORVO_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO",
             "  JOIN TORVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA",
             "  LEFT JOIN TORVO_MAT.CATEGORIA_NOTA_ENTRADA CA ON CA.CODIGO_CATEGORIA = N.CODIGO_CATEGORIA",
             " WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"});
    // clang-format on
    Q_NotaEntrada.AfterOpen = [this](db::TDataSet* d) {
        for (const char* f : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            d->FieldByName(f)->SetDisplayFormat(",0.00");
        // Sets the button when the list opens, and AfterScroll repeats it as the current row
        // changes, so the attachments button is enabled only while there is an invoice to act on.
        btnAnexosNota->SetEnabled(!d->IsEmpty());
    };
    Q_NotaEntrada.AfterScroll = [this](db::TDataSet* d) { btnAnexosNota->SetEnabled(!d->IsEmpty()); };
    // The rows behind this source come from three parts that do not overlap, so UNION ALL repeats
    // no invoice across them. A title in ACERTO_FORMA_PAGAMENTO uses the last part alone.
    // Otherwise due-date rows feed the second part, and the title's own invoice column counts only
    // if that invoice has no due-date row at all.
    DS_NotaEntrada.SetDataSet(&Q_NotaEntrada);

    // clang-format off
    prepara(Q_Total, "Q_Total",
            {"SELECT VALOR_ADIANTAMENTO, SUM(COMPENSADO) T_COMPENSADO, SUM(RESARCIDO) T_RESARCIDO,",
             "       VALOR_ADIANTAMENTO - SUM(COMPENSADO) - SUM(RESARCIDO) SALDO",
             "  FROM (",
             // 1. reimbursed by receivables
             "SELECT AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,",
             "       R.VALOR - TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESARCIDO",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             "  JOIN TORVO_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR",
             "  JOIN TORVO_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR",
             "  JOIN TORVO_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE" ADIANTAMENTO_VALIDO COM_EMPENHO,
             "UNION ALL",
             // 2. compensated by the invoices' due dates
             "SELECT T.VALOR, V.VALOR_PAGO, 0",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             "  JOIN TORVO_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE" ADIANTAMENTO_VALIDO COM_EMPENHO,
             "UNION ALL",
             // 3. compensated by the advance occurrence of the company
             "SELECT T.VALOR, T.VALOR - NVL(VS.PAGO, 0), 0",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             "  LEFT JOIN (SELECT SEQUENCIAL_TITULO_PAGAR, SUM(VALOR_PAGO) PAGO FROM TORVO_MAT.VENCIMENTOS_NOTA",
             "              GROUP BY SEQUENCIAL_TITULO_PAGAR) VS ON VS.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE" ADIANTAMENTO_VALIDO,
             "   AND EXISTS (SELECT 1 FROM TORVO_FIN.HISTORICO_OCORRENCIA H, TORVO_FIN.PARAMETROS P",
             "                WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "                  AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
             "                  AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO)",
             "UNION ALL",
             // 4. compensated by its one invoice
             "SELECT T.VALOR, CASE WHEN N.VALOR_TOTAL < T.VALOR THEN N.VALOR_TOTAL ELSE T.VALOR END, 0",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             "  JOIN TORVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE" ADIANTAMENTO_VALIDO COM_EMPENHO,
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA V",
             "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
             "UNION ALL",
             // 5. compensated in the settlement of other titles
             "SELECT T.VALOR, P.VALOR_PAGO, 0",
             "  FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P",
             "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO",
             " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE",
             "UNION ALL",
             // 6. the advance itself
             "SELECT T.VALOR, 0, 0",
             "  FROM TORVO_FIN.TITULO_PAGAR T",
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE" ADIANTAMENTO_VALIDO COM_EMPENHO,
             "   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.ADIANTAMENTO_RESARCIMENTO AR",
             "                    WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)",
             ") X GROUP BY VALOR_ADIANTAMENTO"});
    // clang-format on
    Q_Total.AfterOpen = [](db::TDataSet* d) {
        // The totals add up the parts of the union. Take an advance of 1,000 with an expense item,
        // 300 of it on due dates, that also has the advance occurrence: the second part gives 300,
        // the third 1,000 - 300 = 700, and SALDO is 0. The last part adds zeros, so that an
        // advance not yet used still yields a row, with SALDO equal to its value.
        for (const char* f : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d->FieldByName(f)->SetDisplayFormat("##,###,##0.00");
    };

    // Seen from the advance: lists the titles that were settled with it and how much each took.
    // Q_TitulosAdiantamento below reads the same table from the other side.
    prepara(Q_TipoBaixa, "Q_TipoBaixa",
            {"SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, P.VALOR_PAGO",
             "  FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P",
             "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR",
             "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
             " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"});
    Q_TipoBaixa.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR_PAGO")->SetDisplayFormat(",0.00"); };
    DS_TipoBaixa.SetDataSet(&Q_TipoBaixa);

    prepara(Q_Conversao, "Q_Conversao",
            {"SELECT /*PRG #4044*/ t.*", "  FROM torvo_fin.item_conversao_pagar t",
             " WHERE t.sequencial_titulo_destino = :sequencial_titulo_pagar"});
    // Builds the two sides of a conversion from one text, so both grids have the same columns.
    // lado names the item column that leads to the title, valor the expression shown as its value,
    // and distinto goes directly before the first column, so it must bring its own trailing space.
    auto conversao = [](db::TQuery& q, const char* nome, const char* lado, const char* valor, const char* distinto) {
        const std::string l = lado;
        prepara(q, nome, {});
        q.SQL().Add(std::string("SELECT ") + distinto + "T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, " +
                    "T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO,");
        q.SQL().Add(std::string("       T.DATA_EMISSAO EMISSAO, T.DATA_VENCIMENTO VENCIMENTO, ") + valor +
                    " VALOR, F.RAZAO_SOCIAL FORNECEDOR,");
        q.SQL().Add("       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, C.VALOR VALOR_CONVERSAO");
        q.SQL().Add("  FROM TORVO_FIN.ITEM_CONVERSAO_PAGAR I");
        q.SQL().Add("  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I." + l);
        q.SQL().Add("  JOIN TORVO_FIN.CONVERSAO_TITULO_PAGAR C ON C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO");
        // Part of the join condition: a title whose company differs from that of the conversion
        // drops out of the list.
        q.SQL().Add("   AND C.CODIGO_EMPRESA = T.CODIGO_EMPRESA");
        q.SQL().Add("  JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO");
        q.SQL().Add("  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR");
        q.SQL().Add(" WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO");
        q.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR")->SetDisplayFormat(",0.00;-,0.00"); };
    };
    conversao(Q_ConversaoOrigem, "Q_ConversaoOrigem", "SEQUENCIAL_TITULO_ORIGEM", "I.VALOR", "");
    // Several items can lead to one destination. Three origins converted into one title would give
    // three equal rows, since no column comes from the item; DISTINCT leaves one. The origin side
    // shows the value of each item, so its rows are kept as they are.
    conversao(Q_ConversaoDestino, "Q_ConversaoDestino", "SEQUENCIAL_TITULO_DESTINO", "T.VALOR", "DISTINCT ");
    DS_ConversaoOrigem.SetDataSet(&Q_ConversaoOrigem);
    DS_ConversaoDestino.SetDataSet(&Q_ConversaoDestino);
    // One handler serves both grids and finds the dataset by comparing the grid. The selected row
    // of the focused grid wins, then the title open in the form stands out in bold navy, so the
    // user can find it among the others. Each branch sets colour and weight, so nothing carries
    // over from the cell drawn before.
    auto desenha = [this](TCustomDBGrid* g, TGridCellCanvas& cv, int, TColumn*, TGridDrawState st) {
        db::TDataSet* d = g == dbg_Origem ? static_cast<db::TDataSet*>(&Q_ConversaoOrigem) : &Q_ConversaoDestino;
        if (st.Selected && g->Focused()) {
            cv.FontColor = clWhite;
            cv.FontBold = false;
        } else if (MainTable && MainTable->Active() &&
                   d->FieldByName("CHAVE")->AsFloat() == campo("SEQUENCIAL_TITULO_PAGAR")->AsFloat()) {
            cv.FontColor = clNavy;
            cv.FontBold = true;
        } else {
            cv.FontColor = clBlack;
            cv.FontBold = false;
        }
    };
    dbg_Origem->OnDrawColumnCell = desenha;
    dbg_Destino->OnDrawColumnCell = desenha;

    // Seen from the settled title: lists the advances used to pay it. TOTAL_PAGO is the sum for
    // the whole title and repeats on each row: advances of 200 and 300 give two rows, both with
    // 500.
    prepara(Q_TitulosAdiantamento, "Q_TitulosAdiantamento",
            {"SELECT A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA, A.CODIGO_FORNECEDOR,",
             "       F.RAZAO_SOCIAL, P.VALOR_PAGO,",
             "       (SELECT SUM(P2.VALOR_PAGO) FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P2",
             "         WHERE P2.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR) TOTAL_PAGO",
             "  FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P",
             "  JOIN TORVO_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO",
             "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR",
             " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"});
    Q_TitulosAdiantamento.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}) d->FieldByName(f)->SetDisplayFormat(",0.00;-,0.00");
    };
    DS_TitulosAdiantamento.SetDataSet(&Q_TitulosAdiantamento);
}

void TF_Titulo_Pagar_Detalhe::reabreNotaEntrada() {
    // Closed first because the parameter takes effect when the query opens. With an unlink pending
    // the key is null, and a comparison with null matches no row in any of the three parts, so the
    // list comes out empty while the links still exist.
    Q_NotaEntrada.Close();
    // An unlink awaiting the save shows the title without invoices.
    Q_NotaEntrada.ParamByName("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(desvinculoNota_ ? Value() : campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_NotaEntrada.Open();
}

void TF_Titulo_Pagar_Detalhe::layoutNotaEntrada() {
    // One page serves two uses, told apart by the origin in the record, not by the option marked
    // in the group: an advance shows its compensation with totals and settled titles, the others
    // just the invoices.
    const bool compensacao = campo("ORIGEM")->AsString() == "A";
    TabSheet6->SetCaption(compensacao ? "Compensação" : "Nota Entrada");
    p_Total->SetVisible(compensacao);
    gbTipoBaixa->SetVisible(compensacao);
    if (compensacao) gbNotaEntrada->SetHeight(132);
}

// Finds the conversion the title took part in, on either side, and loads both sides of it, so the
// page shows the whole conversion whichever end it is opened from. The two pages are shown only
// when they have rows.
void TF_Titulo_Pagar_Detalhe::paginasConversaoEAdiantamento() {
    const Value chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    // The separate lines of the statement are joined with line breaks.
    q.SQL().Add("SELECT SEQUENCIAL_CONVERSAO");
    q.SQL().Add("FROM TORVO_FIN.ITEM_CONVERSAO_PAGAR");
    q.SQL().Add("WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO");
    q.SQL().Add("OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO");
    q.ParamByName("SEQUENCIAL_TITULO").SetValue(chave);
    q.Open();
    // Without a conversion the key is 0 instead of null, and the two queries are still opened,
    // because the visibility test below needs an open dataset.
    const Value conversao = q.IsEmpty() ? Value(0) : q.FieldByName("SEQUENCIAL_CONVERSAO")->Value();
    for (db::TQuery* c : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        c->Close();
        c->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(conversao);
        c->Open();
    }
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino.IsEmpty());
    reabreChave(Q_TitulosAdiantamento, "sequencial_titulo_pagar");
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento.IsEmpty());
}

}  // namespace payables
