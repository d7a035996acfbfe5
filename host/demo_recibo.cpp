/*
 * Settles one freshly inserted title through the library's settlement export and reports what came
 * of it. The export is called modally with a scripted dialog service installed, so the screens and
 * messages it raises come back to that script, which picks its keystrokes by form class.
 * Afterwards the host's dialogs and the receipt setting are put back, and the outcome is read from
 * the payment table and the report folder, not from the export itself.
 */
#include "host/demo_recibo.h"

#include <iostream>
#include <string>

#include "host/demo_roteiro.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Forms.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::TModalResult;

// On the settlement screen: the title's key, the write-off type, "&Baixar";
// in the detail a document number and "&Grava"; Yes to the receipt; in its
// preview "&Imprime" (the printer is the demo's PDF folder), then "&Sair".
class ReceiptDemoUser : public DemoScriptUser {
public:
    explicit ReceiptDemoUser(std::int64_t key) : DemoScriptUser(true), key_(key) {}
    TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType, platform::ui::TMsgDlgButtons) override {
        say(text);
        // The match is on the exact text; any other message, a reworded question included, gets
        // mrOk.
        return text == "Deseja Imprimir recibo?" ? platform::ui::mrYes : platform::ui::mrOk;
    }
    void RunModal(platform::ui::TForm& form) override {
        if (form.ClassName() == "TF_Pagamento_Titulo_Novo") {
            form.UserType("Edit1", std::to_string(key_));
            form.UserFocus("Edit2");
            form.UserType("Edit2", "802");
            form.UserClick("SpeedButton3");
            form.UserClick("B_Sair");
        } else if (form.ClassName() == "TF_Pagamento_Titulo_Novo_Baixa_Detalhe") {
            std::cout << "  [roteiro] detalhe \"" << form.Caption() << "\": documento 4711, \"&Grava\"\n";
            form.UserType("DBEdit_Documento", "4711");
            form.UserClick("B_Grava");
        } else if (form.ClassName() == "TF_Preview") {
            std::cout << "  [roteiro] prévia do recibo: \"&Imprime\"\n";
            form.UserClick("B_Imprime");
            form.UserClick("B_Sair");
        } else {
            // A form the script does not know is cancelled, so its modal run ends without input.
            form.SetModalResult(platform::ui::mrCancel);
        }
    }

private:
    std::int64_t key_;
};

}  // namespace

void runReceiptDemo(decltype(&ex_pagamento_titulo) pagamentoTitulo, decltype(&torvo_setup_dialogs) setupDialogs,
                    platform::ui::IDialogService& hostDialogs, platform::db::IConnection& conn, const fs::path& dir) {
    std::cout << "Baixa sem movimento bancário e recibo (tipo 802):\n";
    // With no title above 8100 the key is 8101, so the title is REC-8101, issued 20 days ago.
    const std::int64_t key = InsereTituloDemo(conn, "REC-", 20, 640.00);
    conn.run("UPDATE TORVO.CONFIG_TORVO SET IMPRIME_RECIBO_LIQ_PAGAR = 1");
    const fs::path folder = dir / "relatorios";
    // Taken before the export runs, since new or rewritten PDFs are told apart by comparing write
    // times with this snapshot.
    const auto before = PdfsDaPasta(folder);
    ReceiptDemoUser user(key);
    setupDialogs(&user);
    try {
        pagamentoTitulo(0, 1);
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    // Reached after a caught exception too; user is local, so the library must stop using it
    // before this function returns.
    setupDialogs(&hostDialogs);
    conn.run("UPDATE TORVO.CONFIG_TORVO SET IMPRIME_RECIBO_LIQ_PAGAR = 0");
    const auto settled = conn.run(
        "SELECT VALOR_LIQUIDO, NUMERO_RECIBO FROM TORVO_FIN.PAGAMENTO_FATURA "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", {}, platform::Value(key)}});
    // No row means the write-off did not go through, for instance because the export threw.
    if (settled.rows.empty())
        std::cout << "  título REC-" << key << " não baixado\n";
    else
        std::cout << "  título REC-" << key << " baixado: líquido "
                  << platform::FormatNumber(settled.rows[0][0].asDouble()) << ", documento "
                  << settled.rows[0][1].toString() << "\n";
    MostraPdfsEscritos("recibo", folder, before);
}
