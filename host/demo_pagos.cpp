// The demo's step on the paid page: the user enters "Títulos Pagos", reads
// the day's settlements, cancels the cheque settlement with a justification
// and reads the list again.
#include "host/demo_pagos.h"

#include <iostream>
#include <string>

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
    auto titulo = conn.run(
        "SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL "
        "AND CODIGO_EMPRESA = 1 AND CODIGO_INDICE = 1 AND SITUACAO_APROVACAO = 'A'");
    if (titulo.rows.empty() || titulo.rows[0][0].isNull()) return;
    const Value chave = titulo.rows[0][0];
    const Value hoje = conn.run("SELECT TRUNC(SYSDATE) FROM DUAL").rows.at(0).at(0);
    const Value aberto =
        conn.run("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K, :D, 0) FROM DUAL", {{"K", {}, chave}, {"D", {}, hoje}})
            .rows.at(0)
            .at(0);
    const Value id = conn.run("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").rows.at(0).at(0);
    const platform::db::Binds b{{"I", {}, id}, {"K", {}, chave}, {"D", {}, hoje}, {"V", {}, aberto}};
    conn.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:I, 1, 1, :D, '801'); COMMIT; END;", b);
    conn.run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
             "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO, ACRESCIMO1, ACRESCIMO2, "
             "DESCONTO1, DESCONTO2, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO) VALUES "
             "(TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, 801, :V, :V, :V, 0, 0, 0, 0, :V, :D, 1, 1)",
             b);
    conn.startTransaction();
    try {
        conn.run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 801, CODIGO_ESPECIE_MOVIMENTO = "
                 "'CHE', DOCUMENTO = '000501', NOMINAL = 'ALFA INSUMOS LTDA', CODIGO_HISTORICO_BANCARIO = 801 "
                 "WHERE ID_TRANSACAO_PAGAMENTO = :I",
                 b);
        conn.run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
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
        throw;
    }
    std::cout << "  liquidação de demonstração gravada: título " << chave.toString() << ", cheque 000501, valor "
              << aberto.toString() << "\n";
}

// The user on the paid page.
class PaidPageUser : public platform::ui::IDialogService {
public:
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons buttons) override {
        std::cout << "  [roteiro] " << text << "\n";
        return (buttons & platform::ui::mbYes) ? platform::ui::mrYes : platform::ui::mrOk;
    }
    int MessageBox(const std::string& text, const std::string&, int) override {
        std::cout << "  [roteiro] " << text << "\n";
        return platform::ui::IDOK;
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool FileDialog(platform::ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override { return false; }
    void RunModal(platform::ui::TForm& form) override {
        if (form.ClassName() == "TF_Pagamento_Titulo_Novo_Cancelar_Cheque") {
            form.UserType("Memo1", "CHEQUE EMITIDO POR ENGANO NA DEMONSTRAÇÃO");
            std::cout << "  [roteiro] justificativa digitada\n";
            form.UserClick("SpeedButton2");
            return;
        }
        if (form.ClassName() != "TF_Pagamento_Titulo_Novo") {
            form.SetModalResult(platform::ui::mrCancel);
            return;
        }
        if (auto* pages = dynamic_cast<platform::ui::TPageControl*>(form.FindComponent("PageControl1")))
            pages->UserSelectItem(1);
        print(form, "antes do cancelamento");
        auto* cancelar = dynamic_cast<platform::ui::TControl*>(form.FindComponent("SpeedButton2"));
        if (cancelar && cancelar->Enabled()) form.UserClick("SpeedButton2");
        print(form, "depois do cancelamento");
        form.UserClick("B_Sair");
    }
    void RecordFailure(const std::string& text) override { std::cout << "  [roteiro] falha: " << text << "\n"; }

private:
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
                      << list->FieldByName("CIFRA")->AsString() << " " << list->FieldByName("VALOR")->AsString()
                      << "\n";
        list->First();
    }
};

}  // namespace

void runPaidSettlementsDemo(IConnection& conn, platform::ui::IDialogService& hostDialogs,
                            const std::function<void(platform::ui::IDialogService*)>& setDialogs,
                            const std::function<void()>& openScreen) {
    std::cout << "Títulos pagos: cancelamento da liquidação de demonstração:\n";
    try {
        if (conn.run("SELECT COUNT(*) FROM TORVO_FIN.MOVIMENTO_BANCARIO M JOIN TORVO_FIN.PAGAMENTO_TITULO P "
                     "ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO "
                     "WHERE TRUNC(M.DATA) = TRUNC(SYSDATE)")
                .rows.at(0)
                .at(0)
                .asInt() == 0)
            seedSettlement(conn);
    } catch (const std::exception& e) {
        std::cout << "  erro ao gravar a liquidação de demonstração: " << e.what() << "\n";
    }
    PaidPageUser user;
    setDialogs(&user);
    openScreen();
    setDialogs(&hostDialogs);
}
