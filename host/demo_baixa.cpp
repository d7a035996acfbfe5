// The demo of the settlement dialog: a new demo title of supplier 801 is
// settled by bank through the settlement screen, as a user would do it, and
// what the settlement wrote is read back.
#include <functional>
#include <iostream>
#include <string>

#include "host/demo_roteiro.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace {

// The user: on the settlement screen, lists the title by its key, types the
// settlement type 801 (bank) and presses "&Baixar"; in the dialog, types the
// paying account 80100 and the history 801 and presses OK; confirms the
// settlement; then leaves the screen.
class BaixaDemoUser : public DemoScriptUser {
public:
    explicit BaixaDemoUser(std::int64_t key) : key_(key) {}
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons buttons) override {
        say(text);
        // The settlement is confirmed, and so is the receipt should the
        // dialog offer it ("Deseja Imprimir recibo?").
        if (text == "Confirma baixa do título!" || text == "Deseja Imprimir recibo?") return platform::ui::mrYes;
        return (buttons & platform::ui::mbNo) ? platform::ui::mrNo : platform::ui::mrOk;
    }
    void RunModal(platform::ui::TForm& form) override {
        // Screens of the earlier demo steps still live: this one may carry a suffix.
        if (form.Name() == "F_Pagamento_Titulo_Novo_Baixa") {
            if (auto* total = dynamic_cast<platform::ui::TControl*>(form.FindComponent("Label9")))
                std::cout << "  [roteiro] diálogo de baixa, total " << total->Caption() << "\n";
            form.UserType("dbNumeroConta", "80100");
            form.UserType("dbHistBanc", "801");
            form.UserFocus("dbDocumento");
            form.UserClick("B_OK");
            // A refusal leaves the dialog open: the user gives up.
            if (form.Visible()) form.UserClick("B_Cancela");
        } else if (form.Name().rfind("F_Pagamento_Titulo_Novo", 0) == 0) {
            form.UserType("Edit1", std::to_string(key_));
            form.UserFocus("Edit2");
            form.UserType("Edit2", "801");
            form.UserFocus("Edit1");
            form.UserClick("SpeedButton3");
            form.UserClick("B_Sair");
        } else {
            form.SetModalResult(platform::ui::mrCancel);
        }
    }

private:
    std::int64_t key_;
};

}  // namespace

// SetupDialogs hands the library a dialog service; OpenScreen opens the
// settlement screen modally.
void runSettlementDialog(const std::function<void(platform::ui::IDialogService*)>& setupDialogs,
                         const std::function<void()>& openScreen, platform::ui::IDialogService& hostDialogs,
                         platform::db::IConnection& conn) {
    std::cout << "Baixa de um título pelo banco (tipo 801, conta 80100):\n";
    conn.run("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(1); END;");
    const std::int64_t key = InsereTituloDemo(conn, "NF-DEMO-", 5, 480.00);
    BaixaDemoUser user(key);
    setupDialogs(&user);
    openScreen();
    setupDialogs(&hostDialogs);
    const auto rs = conn.run(
        "SELECT TP.ID_TRANSACAO_PAGAMENTO, TP.SITUACAO, MB.VALOR, MB.DOCUMENTO, T.DATA_BAIXA, T.VALOR_PAGO "
        "FROM TORVO_FIN.TITULO_PAGAR T "
        "LEFT JOIN TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E ON E.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
        "LEFT JOIN TORVO_FIN.TRANSACAO_PAGAMENTO TP ON TP.ID_TRANSACAO_PAGAMENTO = E.ID_TRANSACAO_PAGAMENTO "
        "LEFT JOIN TORVO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = E.SEQUENCIAL_MOVIMENTO_BANCARIO "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, platform::Value(key)}});
    const auto& r = rs.rows.at(0);
    if (r[4].isNull()) {
        std::cout << "  título " << key << " continua em aberto.\n";
        return;
    }
    std::cout << "  título " << key << " baixado: transação " << r[0].toString() << " (situação " << r[1].toString()
              << "), movimento bancário de " << platform::FormatNumber(r[2].asDouble()) << ", documento "
              << r[3].toString() << ", valor pago " << platform::FormatNumber(r[5].asDouble()) << "\n";
}
