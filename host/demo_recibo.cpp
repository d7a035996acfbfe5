#include "host/demo_recibo.h"

#include <iostream>
#include <map>
#include <string>

#include "platform/ui/Forms.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::TModalResult;

// On the settlement screen: the title's key, the write-off type, "&Baixar";
// in the detail a document number and "&Grava"; Yes to the receipt; in its
// preview "&Imprime" (the printer is the demo's PDF folder), then "&Sair".
class ReceiptDemoUser : public platform::ui::IDialogService {
public:
    explicit ReceiptDemoUser(std::int64_t key) : key_(key) {}
    TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType, platform::ui::TMsgDlgButtons) override {
        std::cout << "  [roteiro] " << text << "\n";
        return text == "Deseja Imprimir recibo?" ? platform::ui::mrYes : platform::ui::mrOk;
    }
    int MessageBox(const std::string& text, const std::string&, int) override {
        std::cout << "  [roteiro] " << text << "\n";
        return platform::ui::IDOK;
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool FileDialog(platform::ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override { return true; }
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
            form.SetModalResult(platform::ui::mrCancel);
        }
    }
    void RecordFailure(const std::string& text) override { std::cout << "  [roteiro] falha: " << text << "\n"; }

private:
    std::int64_t key_;
};

// The PDFs of the folder with their write times: a kept demo folder holds
// an earlier run's receipt under the name this run writes again.
std::map<fs::path, fs::file_time_type> pdfs(const fs::path& folder) {
    std::map<fs::path, fs::file_time_type> out;
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".pdf") out[e.path()] = e.last_write_time();
    return out;
}

}  // namespace

void runReceiptDemo(decltype(&ex_pagamento_titulo) pagamentoTitulo, decltype(&torvo_setup_dialogs) setupDialogs,
                    platform::ui::IDialogService& hostDialogs, platform::db::IConnection& conn, const fs::path& dir) {
    std::cout << "Baixa sem movimento bancário e recibo (tipo 802):\n";
    // A new title each run: the one of an earlier run is settled.
    const std::int64_t key =
        conn.run("SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 8100) + 1 FROM TORVO_FIN.TITULO_PAGAR WHERE "
                 "SEQUENCIAL_TITULO_PAGAR > 8100")
            .rows.at(0)
            .at(0)
            .asInt();
    conn.run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
             "CODIGO_FORNECEDOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE, "
             "DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, DESPESAS, MULTA, MORA_DIARIA, ABATIMENTO, "
             "DESCONTO, TIPO_DESCONTO, DESCONTO_DIARIO, VALOR_JUROS, TAXA_BOLETO, SITUACAO_APROVACAO, USUARIO_CRIACAO, "
             "MODALIDADE_PAGAMENTO, PAGAMENTO_ANTECIPADO_LIBERADO) VALUES (:K, 1, 1, 801, 'REC-' || :K, '.', 801, 'D', 1, "
             "TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) + 10, TRUNC(SYSDATE) + 10, 640.00, 0, 0, 0, 0, 0, 'V', 0, 0, 0, 'A', "
             "'TORVO_APP', '00', 1)",
             {{"K", {}, platform::Value(key)}});
    conn.run("UPDATE TORVO.CONFIG_TORVO SET IMPRIME_RECIBO_LIQ_PAGAR = 1");
    const fs::path folder = dir / "relatorios";
    const auto before = pdfs(folder);
    ReceiptDemoUser user(key);
    setupDialogs(&user);
    try {
        pagamentoTitulo(0, 1);
    } catch (const std::exception& e) {
        std::cout << "  erro: " << e.what() << "\n";
    }
    setupDialogs(&hostDialogs);
    conn.run("UPDATE TORVO.CONFIG_TORVO SET IMPRIME_RECIBO_LIQ_PAGAR = 0");
    const auto settled = conn.run("SELECT VALOR_LIQUIDO, NUMERO_RECIBO FROM TORVO_FIN.PAGAMENTO_FATURA "
                                  "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                  {{"K", {}, platform::Value(key)}});
    if (settled.rows.empty())
        std::cout << "  título REC-" << key << " não baixado\n";
    else
        std::cout << "  título REC-" << key << " baixado: líquido " << settled.rows[0][0].toString() << ", documento "
                  << settled.rows[0][1].toString() << "\n";
    for (const auto& [p, written] : pdfs(folder)) {
        const auto was = before.find(p);
        if (was == before.end() || was->second != written) std::cout << "  recibo: " << p.string() << "\n";
    }
}
