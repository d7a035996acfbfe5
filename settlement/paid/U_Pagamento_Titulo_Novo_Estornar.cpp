/*
 * Reverses a paid title through a dialog, and undoes such a reversal straight from the screen;
 * both end in a call to the package torvo_fin.pkg_titulo_pagar. Each path reads the settlement
 * before the user answers, keeps that reading, and hands it to interno::ConfereBaixa inside the
 * transaction before the package is called. In the dialog the history field drives the species
 * field, and B_OKClick repeats the checks of both before asking. The dialog works on the rows
 * current in the screen's Q_Titulo and Q_Cheque, so those must stay open while it is shown.
 */
#include "settlement/paid/U_Pagamento_Titulo_Novo_Estornar.h"

#include <cmath>

#include "core/LocalClock.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/GlobalDialogs.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Operacao.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

constexpr std::uint16_t VK_F3 = 114;

// A history with the species' kind; flags read as 0 when null.
const char* const kHistorico =
    "SELECT H.CODIGO_HISTORICO_BANCARIO, H.DESCRICAO, EM.CODIGO_ESPECIE, NVL(H.PERMITE_ALTERAR_ESPECIE, 0) "
    "PERMITE_ALTERAR_ESPECIE,\n"
    "       NVL(H.GERAR_MOVIMENTO_BANCARIO, 0) GERAR_MOVIMENTO_BANCARIO, NVL(H.TRANSFERENCIA, 0) TRANSFERENCIA,\n"
    "       NVL(H.TRANSFERENCIA_AUTOMATICA, 0) TRANSFERENCIA_AUTOMATICA,\n"
    "       NVL(H.GERA_MOVIMENTO_CONTRAPARTIDA, 0) GERA_MOVIMENTO_CONTRAPARTIDA,\n"
    "       NVL(H.GERA_CREDITO_INDEFINIDO, 0) GERA_CREDITO_INDEFINIDO, EM.TIPO\n"
    "  FROM TORVO_FIN.HISTORICO_BANCARIO H\n"
    "  LEFT JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
    " WHERE H.CODIGO_HISTORICO_BANCARIO = :C";

}  // namespace

// Fills the dialog from the screen's current title and remembers the settlement as it stands now,
// for B_OKClick to compare. The event handlers are attached last, so none of them runs while the
// controls are being filled.
TF_Pagamento_Titulo_Novo_Estornar::TF_Pagamento_Titulo_Novo_Estornar(TF_Pagamento_Titulo_Novo& Tela)
    : framework::TFilter("TF_Pagamento_Titulo_Novo_Estornar"), tela_(Tela) {
    RegisterClass("TF_Pagamento_Titulo_Novo_Estornar", "TFilter");
    SetCaption("Estornar Pagamento");
    auto no = [this](auto* c) {
        c->SetParent(this);
        return c;
    };
    auto rotulo = [&](const char* nome, const std::string& texto) {
        auto* l = no(Create<TLabel>(this, nome));
        l->SetCaption(texto);
        return l;
    };
    rotulo("Label_NumeroTitulo", "Número Título");
    lbNumeroTitulo = rotulo("lbNumeroTitulo", "");
    rotulo("Label_Chave", "Chave");
    lbChave = rotulo("lbChave", "");
    rotulo("Label_ValorLiquido", "Valor Líquido");
    lbValorLiquido = rotulo("lbValorLiquido", "");
    rotulo("Label_Data", "Data");
    dData = no(Create<TCustomDateEdit>(this, "dData"));
    rotulo("Label_Historico", "Histórico");
    NumEdit1 = no(Create<framework::TNumEdit>(this, "NumEdit1"));
    NumEdit1->SetDecimals(0);
    b_historico = no(Create<TSpeedButton>(this, "b_historico"));
    lbhistorico = rotulo("lbhistorico", "-");
    rotulo("Label_Especie", "Espécie");
    EdtEspecie = no(Create<TEdit>(this, "EdtEspecie"));
    B_Especie = no(Create<TSpeedButton>(this, "B_Especie"));

    // With no current title the three value labels stay blank. The key is formatted without
    // grouping, so 12345 reads 12345, while a value of 1234.5 gets grouping and two decimals.
    db::TQuery& t = tela_.Q_Titulo;
    if (t.Active() && !t.IsEmpty()) {
        lbNumeroTitulo->SetCaption(t.FieldByName("NUMERO_TITULO")->AsString());
        lbChave->SetCaption(platform::FormatFloat("0", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()));
        lbValorLiquido->SetCaption(
            platform::FormatFloat("#,###,###,##0.00", t.FieldByName("VALOR_LIQUIDO")->AsFloat()));
    }
    // A date counts days with the time as fraction, so floor drops the time: 45000.75 becomes
    // 45000, midnight of the same day.
    dData->SetDate(platform::DateTime(std::floor(core::AgoraLocal().days())));
    if (tela_.Q_Cheque.Active() && !tela_.Q_Cheque.IsEmpty()) {
        movimento_ = tela_.Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
        interno::BaixaLida b;
        b.Movimento = movimento_;
        lida_ = interno::LeBaixa(b);
        titulo_ = interno::NumerosDaLista(t, true);
    }

    NumEdit1->OnExit = [this](TComponent* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    b_historico->OnClick = [this](TComponent* s) { b_historicoClick(s); };
    EdtEspecie->OnExit = [this](TComponent* s) { EdtEspecieExit(s); };
    EdtEspecie->OnClick = [this](TComponent* s) { EdtEspecieClick(s); };
    B_Especie->OnClick = [this](TComponent* s) { B_EspecieClick(s); };
}

// The species as it is checked and sent to the server: " che " becomes "CHE". EdtEspecieExit and
// B_OKClick both take it from here, so both see the same spelling.
std::string TF_Pagamento_Titulo_Novo_Estornar::especie() const {
    return platform::utf8::upperLatin(core::Trim(EdtEspecie->Text()));
}

void TF_Pagamento_Titulo_Novo_Estornar::NumEdit1KeyDown(TComponent*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F3 && b_historico->Enabled()) b_historicoClick(b_historico);
}

// The search lists histories that VerificaHistoricoEstorno would accept: type C or M and none of
// its five marks set. The inner join leaves out a history without a species, which that check
// refuses too because its type reads as empty.
void TF_Pagamento_Titulo_Novo_Estornar::b_historicoClick(TComponent*) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    const Value v = framework::F_PesquisaGlobal2->Open(
        "/*PRG # 8076 */ SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\",\n"
        "       EM.CODIGO_ESPECIE \"Espécie\"\n"
        "  FROM TORVO_FIN.HISTORICO_BANCARIO H\n"
        "  JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE EM.TIPO IN ('C', 'M') AND NVL(H.GERAR_MOVIMENTO_BANCARIO, 0) = 0 AND NVL(H.TRANSFERENCIA, 0) = 0\n"
        "   AND NVL(H.TRANSFERENCIA_AUTOMATICA, 0) = 0 AND NVL(H.GERA_MOVIMENTO_CONTRAPARTIDA, 0) = 0\n"
        "   AND NVL(H.GERA_CREDITO_INDEFINIDO, 0) = 0",
        2, framework::pgWordSearch, 1, 1);
    if (v.isNull()) return;
    NumEdit1->SetValue(interno::Numero(v));
    NumEdit1Exit(NumEdit1);
}

// Loads the description and species of the typed history. A value of 0 counts as not filled in and
// passes, so the user can leave the field; B_OKClick then has it looked up by
// VerificaHistoricoEstorno. An unknown code puts the focus back and aborts, and that exception
// also stops a caller such as B_OKClick.
void TF_Pagamento_Titulo_Novo_Estornar::NumEdit1Exit(TComponent*) {
    if (NumEdit1->Value() == 0) return;
    auto q = interno::Abre(kHistorico, {{"C", Value(NumEdit1->Value())}});
    if (q->IsEmpty()) {
        MessageDlg("Histórico não cadastrado !", mtError, mbOK);
        if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
        Abort();
    }
    lbhistorico->SetCaption(q->FieldByName("DESCRICAO")->AsString());
    EdtEspecie->SetText(q->FieldByName("CODIGO_ESPECIE")->AsString());
    // Only an exact 1 lets the species be changed; with 0, or a null read as 0, the field and its
    // search button are both locked.
    const bool altera = q->FieldByName("PERMITE_ALTERAR_ESPECIE")->AsFloat() == 1;
    EdtEspecie->SetEnabled(altera);
    EdtEspecie->SetColor(altera ? clWindow : clMenu);
    B_Especie->SetEnabled(altera);
}

void TF_Pagamento_Titulo_Novo_Estornar::B_EspecieClick(TComponent*) {
    if (EdtEspecie->CanFocus()) EdtEspecie->SetFocus();
    const Value v = framework::F_PesquisaGlobal2->Open(
        "SELECT EM.CODIGO_ESPECIE \"Espécie\", EM.TIPO \"Tipo\"\n"
        "  FROM TORVO_FIN.ESPECIE_MOVIMENTO EM WHERE EM.TIPO IN ('C', 'M')",
        1, framework::pgWordSearch, 1, 1);
    if (v.isNull()) return;
    EdtEspecie->SetText(v.toString());
    EdtEspecieExit(EdtEspecie);
}

// Lets an empty field pass. Otherwise the species must exist and be of type C or M, the two that
// the message calls Crédito and Demonstrativo; a refusal refocuses the field and aborts, which
// also ends B_OKClick when it is the caller.
void TF_Pagamento_Titulo_Novo_Estornar::EdtEspecieExit(TComponent*) {
    const std::string e = especie();
    if (e.empty()) return;
    auto q = interno::Abre("SELECT EM.TIPO FROM TORVO_FIN.ESPECIE_MOVIMENTO EM WHERE EM.CODIGO_ESPECIE = :E",
                           {{"E", Value(e)}});
    if (q->IsEmpty()) {
        MessageDlg("Espécie " + e + " não cadastrada!", mtWarning, mbOK);
        if (EdtEspecie->CanFocus()) EdtEspecie->SetFocus();
        Abort();
    }
    const std::string tipo = q->FieldByName("TIPO")->AsString();
    if (tipo != "C" && tipo != "M") {
        MessageDlg("Espécie " + e + " não é do tipo \"Crédito\" ou \"Demonstrativo\"!", mtWarning, mbOK);
        if (EdtEspecie->CanFocus()) EdtEspecie->SetFocus();
        Abort();
    }
}

// Reads the history afresh and shows only the first reason for refusing it: not found, then wrong
// type, then the marks in the order of the table below. It returns false instead of aborting, so
// the caller has to test the result.
bool TF_Pagamento_Titulo_Novo_Estornar::VerificaHistoricoEstorno(double codigo_historico) {
    auto q = interno::Abre(kHistorico, {{"C", Value(codigo_historico)}});
    auto falha = [](const std::string& texto) {
        MessageDlg(texto, mtError, mbOK);
        return false;
    };
    if (q->IsEmpty()) return falha("Histórico não cadastrado! Por favor Verifique.");
    const std::string tipo = q->FieldByName("TIPO")->AsString();
    if (tipo != "C" && tipo != "M")
        return falha("O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique.");
    const struct {
        const char* coluna;
        const char* texto;
    } marcas[] = {
        {"GERAR_MOVIMENTO_BANCARIO",
         "O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique."},
        {"TRANSFERENCIA", "O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique."},
        {"TRANSFERENCIA_AUTOMATICA",
         "O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique."},
        {"GERA_MOVIMENTO_CONTRAPARTIDA",
         "O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique."},
        {"GERA_CREDITO_INDEFINIDO",
         "O Histórico não pode estar marcado que \"Gera Crédito Indefinido\"! Por favor Verifique."},
    };
    for (const auto& m : marcas)
        if (q->FieldByName(m.coluna)->AsFloat() == 1) return falha(m.texto);
    return true;
}

// COUNT gives one row even when nothing matches, so N can be read without an emptiness test. The
// answer only chooses the question in B_OKClick and does not change the call to the server.
bool TF_Pagamento_Titulo_Novo_Estornar::VerificaMovimentoCheque(double movimento) {
    auto q = interno::Abre(
        "SELECT COUNT(*) N FROM TORVO_FIN.MOVIMENTO_BANCARIO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'",
        {{"M", Value(movimento)}});
    return q->FieldByName("N")->AsFloat() > 0;
}

void TF_Pagamento_Titulo_Novo_Estornar::B_CancelaClick(TComponent*) { SetModalResult(mrCancel); }

void TF_Pagamento_Titulo_Novo_Estornar::B_OKClick(TComponent*) {
    // Both checks may abort here, before the question and before any transaction is started. The
    // species is checked after the history, because the history fills it.
    NumEdit1Exit(NumEdit1);
    EdtEspecieExit(EdtEspecie);
    if (!VerificaHistoricoEstorno(NumEdit1->Value())) return;
    db::TQuery& m = tela_.Q_Cheque;
    db::TQuery& t = tela_.Q_Titulo;
    const double movimento = m.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    const std::string pergunta =
        VerificaMovimentoCheque(movimento)
            ? "Este pagamento esta vinculado a um cheque e assim todos Títulos ligados ao mesmo "
              "serão estornados. Deseja estornar os pagamentos?"
            : "Deseja estornar o pagamento do título ?";
    if (MessageDlg(pergunta, mtConfirmation, mbYes | mbNo) == mrYes) {
        db::TDatabase& banco = interno::BancoDaTela();
        // Started only after the answer, so that this method holds no transaction of its own while
        // the question is on screen. One already open is joined, and the commit below then ends
        // that one.
        if (!banco.InTransaction()) banco.StartTransaction();
        // The commit follows the call whether it failed or not: a failed
        // call has already undone its own rows, and the failure is shown
        // with the dialog still open.
        try {
            // A settlement another user cancelled, reversed or changed since
            // the dialog opened is not reversed over it.
            interno::BaixaLida b;
            b.Movimento = movimento;
            // lida_ describes movimento_ alone, so it is handed over only when that is still the
            // movement being reversed.
            interno::ConfereBaixa(b, movimento == movimento_ ? lida_ : std::string(), titulo_);
            // The payment's id goes as the field's own value, because AsFloat would turn a null
            // into 0.
            interno::Executa(
                "BEGIN\n"
                "torvo_fin.pkg_titulo_pagar.estornar_pagamento(:sequencial_movimento, :sequencial_titulo_pagar, :data, "
                ":codigo_historico, :valor, :id_pagamento_titulo, :codigo_especie_movimento);\n"
                "END;",
                {{"sequencial_movimento", Value(movimento)},
                 {"sequencial_titulo_pagar", Value(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat())},
                 {"data", Value(dData->Date())},
                 {"codigo_historico", Value(NumEdit1->Value())},
                 {"valor", Value(t.FieldByName("VALOR_LIQUIDO")->AsFloat())},
                 {"id_pagamento_titulo", t.FieldByName("ID_PAGAMENTO_TITULO")->Value()},
                 {"codigo_especie_movimento", Value(especie())}});
        } catch (...) {
            if (banco.InTransaction()) banco.Commit();
            throw;
        }
        if (banco.InTransaction()) banco.Commit();
    }
    SetModalResult(mrOk);
}

// ---- the screen's handlers ----

void TF_Pagamento_Titulo_Novo::b_estornarClick(TComponent*) {
    // The right and the row rules ride on the button; asked again here.
    if (permite_cancelar != 1 || !b_estornar->Enabled() || !Q_Titulo.Active() || Q_Titulo.IsEmpty()) Abort();
    TModalResult r = mrNone;
    {
        // The inner block releases the dialog, even on an exception, before the lists are
        // reloaded; r is declared outside it to outlive the dialog.
        auto* d = Create<TF_Pagamento_Titulo_Novo_Estornar>(&Application(), "F_Pagamento_Titulo_Novo_Estornar", *this);
        FreeOnExit libera(d);
        r = d->ShowModal();
    }
    if (r != mrOk) return;
    b_ExecutaTitClick(b_ExecutaTit);
    Reativa_Sql();
}

// Undoes the reversal current in Qr_Estorno, after a plain question. The reversal and its titles
// are read before the question and compared again after it; a standard exception rolls back an
// open transaction and comes back as one error with the original text inside.
void TF_Pagamento_Titulo_Novo::SpdB_DesfazerBaixaClick(TComponent*) {
    if (!Qr_Estorno.Active() || Qr_Estorno.IsEmpty()) return;
    interno::BaixaLida alvo;
    alvo.Estorno = Value(Qr_Estorno.FieldByName("ID_ESTORNO_PAGAMENTO")->AsFloat());
    const std::string lida = interno::LeBaixa(alvo);
    const std::string titulos = interno::NumerosDaLista(Qr_TitulosEstornos, false);
    if (MessageDlg("Deseja desfazer o estorno da baixa para a chave " +
                       platform::FormatFloat("0", Qr_Estorno.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat()) +
                       " ?",
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    db::TDatabase& banco = interno::BancoDaTela();
    try {
        // Read again after the answer, inside the transaction the block
        // commits: a reversal another user undid or changed meanwhile is
        // not undone twice.
        if (!banco.InTransaction()) banco.StartTransaction();
        interno::ConfereBaixa(alvo, lida, titulos);
        interno::Executa(
            "BEGIN\n"
            "torvo_fin.pkg_titulo_pagar.desfazer_estorno_pagamento(:p_id_estorno_pagamento);\n"
            "COMMIT;\n"
            "END;",
            {{"p_id_estorno_pagamento", alvo.Estorno}});
        // The block has already committed on the server, so this only closes the transaction if
        // the connection still counts it as open.
        if (banco.InTransaction()) banco.Commit();
        SpB_BaixasEstornadasClick(SpB_BaixasEstornadas);
        Reativa_Sql();
    } catch (const std::exception& e) {
        if (banco.InTransaction()) banco.Rollback();
        throw std::runtime_error(std::string("Ocorreu o erro no processo de desfazer o estorno\r") + e.what() + ".");
    }
}

}  // namespace settlement
