// The demo's step on the paid page: the user enters "Títulos Pagos", reads
// the day's settlements, cancels the cheque settlement with a justification
// and reads the list again.
#include "host/demo_pagos.h"

#include <iostream>
#include <string>

#include "host/demo_roteiro.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace {

using platform::Value;
using platform::db::IConnection;

// A cheque settlement of the first open demo title in reais, dated today,
// as the settlement dialog's confirmation makes it: the transaction, its
// work and title rows, and the server's liquidation.
void seedSettlement(IConnection& conn) {
    // MIN over no rows gives one row holding null, so a missing title shows up as a null value.
    // The function then returns without seeding anything.
    auto titulo = conn.run(
        "SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL "
        "AND CODIGO_EMPRESA = 1 AND CODIGO_INDICE = 1 AND SITUACAO_APROVACAO = 'A'");
    if (titulo.rows.empty() || titulo.rows[0][0].isNull()) return;
    const Value chave = titulo.rows[0][0];
    // The day comes from the database, not from this machine's clock, and the same value dates the
    // transaction and its title row.
    const Value hoje = conn.run("SELECT TRUNC(SYSDATE) FROM DUAL").rows.at(0).at(0);
    // The amount still open today. It is used as both gross and net value, with additions and
    // discounts at 0, so the title is settled in full.
    const Value aberto = conn.run("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K, :D, 0) FROM DUAL",
                                  {{"K", {}, chave}, {"D", {}, hoje}})
                             .rows.at(0)
                             .at(0);
    const Value id = conn.run("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").rows.at(0).at(0);
    // One set of binds serves all the statements below, and each names only those it needs. The id
    // taken from the sequence ties their rows together.
    const platform::db::Binds b{{"I", {}, id}, {"K", {}, chave}, {"D", {}, hoje}, {"V", {}, aberto}};
    // This block commits by itself, before the transaction below begins, so the rollback further
    // down does not undo it.
    conn.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:I, 1, 1, :D, '801'); COMMIT; END;", b);
    conn.run(
        "INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO, ACRESCIMO1, ACRESCIMO2, "
        "DESCONTO1, DESCONTO2, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO) VALUES "
        "(TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, 801, :V, :V, :V, 0, 0, 0, 0, :V, :D, 1, 1)",
        b);
    // The cheque data, the title rows and the liquidation stand or fall together. The liquidation
    // comes last because it works on the transaction the two statements before it complete.
    conn.startTransaction();
    try {
        conn.run(
            "UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 801, CODIGO_ESPECIE_MOVIMENTO = "
            "'CHE', DOCUMENTO = '000501', NOMINAL = 'ALFA INSUMOS LTDA', CODIGO_HISTORICO_BANCARIO = 801 "
            "WHERE ID_TRANSACAO_PAGAMENTO = :I",
            b);
        // Copies the work row just inserted, picked out by the transaction id, so both tables
        // carry the same key and amounts.
        conn.run(
            "INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, "
            "DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) "
            "SELECT ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, "
            "VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
            "WHERE ID_TRANSACAO_PAGAMENTO = :I",
            b);
        conn.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS(:I); END;", b);
        conn.commit();
    } catch (...) {
        conn.rollback();
        // Passed on after the rollback, so that the caller can report it.
        throw;
    }
    std::cout << "  liquidação de demonstração gravada: título " << chave.toString() << ", cheque 000501, valor "
              << aberto.toString() << "\n";
}

// The latest bank settlement of the day made through a payment transaction
// (the settlement dialog's, or the one seeded above); 0 when there is none.
std::int64_t settlementToCancel(IConnection& conn) {
    // MAX without grouping gives exactly one row, null when nothing matches, so at(0) finds a row
    // even on a day without settlements. Movements without a payment transaction are left out.
    const Value m = conn.run(
                            "SELECT MAX(P.SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.PAGAMENTO_TITULO P "
                            "JOIN TORVO_FIN.MOVIMENTO_BANCARIO M "
                            "ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO "
                            "WHERE TRUNC(M.DATA) = TRUNC(SYSDATE) AND P.ID_TRANSACAO_PAGAMENTO IS NOT NULL")
                        .rows.at(0)
                        .at(0);
    return m.isNull() ? 0 : m.asInt();
}

// The user on the paid page: selects the row of the movement to cancel (the
// day's list of a kept database holds earlier runs' settlements too).
class PaidPageUser : public DemoScriptUser {
public:
    explicit PaidPageUser(std::int64_t movement) : movement_(movement) {}
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons buttons) override {
        say(text);
        // Agrees to whatever offers Yes, which includes a question whether to cancel, and answers
        // OK to the rest.
        return (buttons & platform::ui::mbYes) ? platform::ui::mrYes : platform::ui::mrOk;
    }
    void RunModal(platform::ui::TForm& form) override {
        // Forms are told apart by class name. The justification dialog is opened from the paid
        // page, so it arrives as a second call while the page's own call still waits in its button
        // click.
        if (form.ClassName() == "TF_Pagamento_Titulo_Novo_Cancelar_Cheque") {
            form.UserType("Memo1", "CHEQUE EMITIDO POR ENGANO NA DEMONSTRAÇÃO");
            std::cout << "  [roteiro] justificativa digitada\n";
            form.UserClick("SpeedButton2");
            return;
        }
        // An unexpected form is cancelled at once, so that the demo does not stop at it.
        if (form.ClassName() != "TF_Pagamento_Titulo_Novo") {
            form.SetModalResult(platform::ui::mrCancel);
            return;
        }
        if (auto* pages = dynamic_cast<platform::ui::TPageControl*>(form.FindComponent("PageControl1")))
            pages->UserSelectItem(1);
        print(form, "antes do cancelamento");
        auto* grid = dynamic_cast<platform::ui::TDBGrid*>(form.FindComponent("grdMovimento"));
        platform::db::TDataSet* list = grid ? grid->DataSet() : nullptr;
        // Locate also makes the found row the current one, which is the row the cancel button then
        // works on. It has to follow the print above, since that ends by moving the list back to
        // its first row.
        if (!list || !list->Active() ||
            !list->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", Value(static_cast<double>(movement_)))) {
            std::cout << "  [roteiro] movimento " << movement_ << " não está na lista\n";
        } else {
            std::cout << "  [roteiro] movimento " << movement_ << " selecionado\n";
            auto* cancelar = dynamic_cast<platform::ui::TControl*>(form.FindComponent("SpeedButton2"));
            // A disabled button is left alone; the list is printed again either way, so the output
            // shows that nothing changed.
            if (cancelar && cancelar->Enabled()) form.UserClick("SpeedButton2");
        }
        print(form, "depois do cancelamento");
        form.UserClick("B_Sair");
    }

private:
    std::int64_t movement_;
    // Walks the same data set the grid shows, so it moves the grid's current row. A selection made
    // before the call is lost.
    static void print(platform::ui::TForm& form, const std::string& when) {
        auto* grid = dynamic_cast<platform::ui::TDBGrid*>(form.FindComponent("grdMovimento"));
        platform::db::TDataSet* list = grid ? grid->DataSet() : nullptr;
        std::cout << "  [roteiro] títulos pagos hoje, " << when << ":\n";
        if (!list || !list->Active() || list->IsEmpty()) {
            std::cout << "    nenhuma liquidação\n";
            return;
        }
        for (list->First(); !list->Eof(); list->Next())
            std::cout << "    movimento " << list->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsString() << "  "
                      << list->FieldByName("CODIGO_ESPECIE")->AsString() << " "
                      << list->FieldByName("DOCUMENTO")->AsString() << "  "
                      << list->FieldByName("DESCRICAO_BAIXA")->AsString() << "  "
                      << list->FieldByName("CIFRA")->AsString() << " "
                      << platform::FormatNumber(list->FieldByName("VALOR")->AsFloat()) << "\n";
        // Leaves the list on its first row instead of past the end.
        list->First();
    }
};

}  // namespace

// Looks for a settlement of the day to cancel and creates one only when there is none, so a
// settlement made earlier in the demo is used first. The scripted user then takes over the dialogs
// while the screen runs.
void runPaidSettlementsDemo(IConnection& conn, platform::ui::IDialogService& hostDialogs,
                            const std::function<void(platform::ui::IDialogService*)>& setDialogs,
                            const std::function<void()>& openScreen) {
    std::cout << "Títulos pagos: cancelamento da liquidação de demonstração:\n";
    std::int64_t movement = 0;
    try {
        movement = settlementToCancel(conn);
        if (movement == 0) {
            seedSettlement(conn);
            // Asked again because the seeding returns nothing, and because it may have found no
            // open title, in which case this is still 0.
            movement = settlementToCancel(conn);
        }
    } catch (const std::exception& e) {
        // The demo goes on after an error: the page is opened all the same, and the scripted user
        // reports the movement as not in the list.
        std::cout << "  erro ao gravar a liquidação de demonstração: " << e.what() << "\n";
    }
    PaidPageUser user(movement);
    setDialogs(&user);
    openScreen();
    // The scripted user is a local object, so the host's dialogs are put back before it goes out
    // of scope.
    setDialogs(&hostDialogs);
}
