#pragma once
// The cheque fixture with the settlement dialog and the parts behind it as
// the library installs them: account "98765" (key 60) accepted by the
// dialog, the cheque species and a history paying by cheque, customer 100
// being supplier 100, and a scripted user in the dialog.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "settlement/InstalaTelas.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {

class DialogoFixture : public ChequesFixture {
protected:
    DialogoFixture() {
        run("UPDATE TORVO_FIN.CONTA_CORRENTE SET NOME = 'CONTA 98765', NOME_CONTA_CORRENTE = 'CONTA 98765', "
            "DESCRICAO = 'CONTA 98765', CODIGO_INDICE = 1, ATIVA = 'S' WHERE SEQUENCIAL_CONTA_CORRENTE = 60");
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO, CODIGO_ESPECIE, "
            "SOLICITA_VENCIMENTO) VALUES (1, 'CHEQUE', 'D', 'CHE', 0)");
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
            "PERMITE_ALTERAR_ESPECIE, GERA_CREDITO_INDEFINIDO) VALUES (801, 'PAGAMENTO FORNECEDOR', 1, 1, 0)");
        cliente(100, "ACME LTDA");
        InstalaDialogoBaixa();
        InstalaTelasDaLiquidacao();
    }
    ~DialogoFixture() override {
        DefinePaineisBaixa({});
        DefineTelasDosPagos({});
    }

    // The titles listed by key, the type typed, "&Baixar": the user acts
    // in the dialog it shows.
    void baixaPeloDialogo(const std::vector<std::int64_t>& chaves, int tipo,
                          std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> usuario) {
        if (!tela) abre();
        for (std::int64_t k : chaves) chave(k);
        tela->Edit2->SetText(std::to_string(tipo));
        tela->Edit2Exit(tela->Edit2);
        auto mostrado = std::make_shared<bool>(false);
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa", [mostrado, usuario](ui::TForm& f) {
            *mostrado = true;
            usuario(dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa&>(f));
        });
        tela->UserClick("SpeedButton3");
        EXPECT_TRUE(*mostrado) << "the dialog was shown";
    }
    // The account and history typed, the focus moved on so their exits run.
    static void pagaPeloBanco(TF_Pagamento_Titulo_Novo_Baixa& d, const std::string& documento = "") {
        d.UserType("dbNumeroConta", "98765");
        d.UserType("dbHistBanc", "801");
        if (!documento.empty()) d.UserType("dbDocumento", documento);
        d.UserFocus("dbNominal");
    }
    std::int64_t transacao() {
        return scalar("SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.TRANSACAO_PAGAMENTO").asInt();
    }
    // The dataset behind one of the dialog's grids.
    static db::TDataSet& lista(ui::TForm& f, const std::string& vista) {
        auto* v = dynamic_cast<ui::TcxGridDBTableView*>(f.FindComponent(vista));
        if (!v) throw std::runtime_error("no view " + vista);
        return *v->DataController().DataSource()->DataSet();
    }
    // The screen's paid page over today.
    void paginaDosPagos() {
        tela->PageControl1->SetActivePage(tela->TabSheet2);
        tela->PageControl1Change(tela->PageControl1);
        tela->dDataInicial->SetDate(Hoje());
        tela->dDataFinal->SetDate(Hoje());
        tela->b_ExecutaTitClick(nullptr);
    }
};

}  // namespace settlement::testing
