#pragma once
// Settlements made through the server model as the confirmation makes them
// (the transaction, its work rows, the title rows and the liquidation
// routine), and the settlement screen on its "Títulos Pagos" page over them.
// Account 40 of company 1 pays in reais; ANA may cancel unless a case says
// otherwise. A case may settle through the real dialog instead, as a user
// does (instalaDialogo).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SharedDatabase.h"
#include "settlement/InstalaTelas.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Estornar.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Pagos.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

using platform::DataType;
using platform::DateTime;

class PagosFixture : public ScreenFixture {
protected:
    PagosFixture() {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, NUMERO_CONTA, "
            "DIGITO_CONTA, CODIGO_INDICE, ATIVA) VALUES (40, 1, '1234', '5', 1, 'S')");
        especieMovimento(1, "CHE", "D");
        especieMovimento(2, "DEP", "C");
        especieMovimento(3, "EXT", "M");
        tipoBaixa(3, "CHEQUES TERCEIROS", "T");
        tipoBaixa(4, "ENCONTRO DE CONTAS", "CD");
        permite(1);
    }
    ~PagosFixture() override {
        DefineTelasDosPagos({});
        DefinePaineisBaixa({});
    }

    void especieMovimento(int chave, const std::string& codigo, const std::string& tipo) {
        run("INSERT INTO TORVO_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO, TIPO) "
            "VALUES (:K, :C, :C, :T)",
            {{"K", {}, Value(chave)}, {"C", {}, Value(codigo)}, {"T", {}, Value(tipo)}});
    }
    void historico(int codigo, const std::string& descricao, int especie, int alteraEspecie = 0) {
        run("INSERT INTO TORVO_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, "
            "PERMITE_ALTERAR_ESPECIE) VALUES (:C, :D, :E, :P)",
            {{"C", {}, Value(codigo)},
             {"D", {}, Value(descricao)},
             {"E", {}, Value(especie)},
             {"P", {}, Value(alteraEspecie)}});
    }
    // An active account of company 1 at bank 1's agency 10 (made by
    // instalaDialogo) in the currency of the index.
    void contaDoBanco(int chave, const std::string& numero, const std::string& digito, int indice) {
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, NOME, NOME_CONTA_CORRENTE, DESCRICAO, "
            "CODIGO_INDICE, ATIVA) VALUES (:K, 1, 1, '10', 10, :N, :DV, :D, :D, :D, :I, 'S')",
            {{"K", {}, Value(chave)},
             {"N", {}, Value(numero)},
             {"DV", {}, Value(digito)},
             {"D", {}, Value("CONTA " + numero)},
             {"I", {}, Value(indice)}});
    }
    void permite(int valor) {
        run("UPDATE TORVO_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = :V WHERE USERNAME = 'ANA'",
            {{"V", {}, Value(valor)}});
    }
    std::int64_t novo(double valor, std::int64_t especie = 1, std::int64_t fornecedor = 100,
                      const std::string& numero = "NF-1") {
        Titulo t;
        t.valor = valor;
        t.especie = especie;
        t.fornecedor = fornecedor;
        t.numero = numero;
        return aberto(t);
    }
    // A payment transaction of the type for the titles (key, gross) on the
    // day, paying from account 40 by the species and document: its work
    // rows and title rows as the start and the confirmation write them; the
    // transaction's key.
    std::int64_t transacao(const std::vector<std::pair<std::int64_t, double>>& titulos, int tipo = 1,
                           const std::string& especie = "CHE", const std::string& documento = "000123",
                           double dia = Dia(0)) {
        const std::int64_t id = scalar("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").asInt();
        run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id, 1, 1, :d, :t); COMMIT; END;",
            {{"id", {}, Value(id)}, {"d", DataType::DateTime, Value(DateTime(dia))}, {"t", {}, Value(tipo)}});
        for (const auto& [chave, bruto] : titulos)
            run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO, ACRESCIMO1, "
                "ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO) VALUES "
                "(TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, :I, :K, :T, :B, :B, :B, 0, 0, 0, 0, :B, :D, 1, 1)",
                {{"I", {}, Value(id)},
                 {"K", {}, Value(chave)},
                 {"T", {}, Value(tipo)},
                 {"B", {}, Value(bruto)},
                 {"D", DataType::DateTime, Value(DateTime(dia))}});
        run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 40, CODIGO_ESPECIE_MOVIMENTO = :E, "
            "DOCUMENTO = :DOC, NOMINAL = 'ACME LTDA' WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(id)},
             {"E", {}, Value(especie)},
             {"DOC", {}, documento.empty() ? Value() : Value(documento)}});
        run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, "
            "DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) "
            "SELECT ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, "
            "VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
            "WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(id)}});
        return id;
    }
    // The server's settlement routine run on the transaction, committed.
    void liquidaTransacao(std::int64_t id, const std::string& rotina = "LIQUIDACAO_TITULOS") {
        connection().startTransaction();
        run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO." + rotina + "(:id); END;", {{"id", {}, Value(id)}});
        connection().commit();
    }
    // A bank-movement settlement of the titles (key, gross) on the day, as
    // the dialog's confirmation writes it; the movement's key.
    std::int64_t liquida(const std::vector<std::pair<std::int64_t, double>>& titulos,
                         const std::string& especie = "CHE", const std::string& documento = "000123",
                         double dia = Dia(0)) {
        const std::int64_t id = transacao(titulos, 1, especie, documento, dia);
        liquidaTransacao(id);
        return scalar(
                   "SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) FROM TORVO_FIN.PAGAMENTO_TITULO "
                   "WHERE ID_TRANSACAO_PAGAMENTO = :I",
                   {{"I", {}, Value(id)}})
            .asInt();
    }
    // An invoice settlement (no movement) of the type and origin, linked to
    // the transaction when one is given; its key.
    std::int64_t fatura(std::int64_t chave, double liquido, int tipo = 1, const Value& origem = {},
                        std::int64_t transacao = 0, double dia = Dia(0)) {
        const std::int64_t id = scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt();
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, ORIGEM_LANCAMENTO) VALUES "
            "(:F, :K, :T, :V, :V, 0, 0, 0, 0, :D, :O)",
            {{"F", {}, Value(id)},
             {"K", {}, Value(chave)},
             {"T", {}, Value(tipo)},
             {"V", {}, Value(liquido)},
             {"D", DataType::DateTime, Value(DateTime(dia))},
             {"O", {}, origem}});
        if (transacao != 0)
            run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
                "ID_PAGAMENTO_FATURA) VALUES (:I, :K, :F)",
                {{"I", {}, Value(transacao)}, {"K", {}, Value(chave)}, {"F", {}, Value(id)}});
        return id;
    }

    // ---- the real settlement dialog ----

    // The dialog with the parts the library installs behind it; account 801
    // ("80100") of bank 1 pays in reais, history 801 by cheque.
    void instalaDialogo() {
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, NOME) VALUES (1, 'BANCO UM', 'BANCO UM')");
        run("INSERT INTO TORVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
            "VALUES (10, 1, '10', 'AGENCIA CENTRO')");
        contaDoBanco(801, "80100", "7", 1);
        historico(801, "PAGAMENTO FORNECEDOR", 1, 1);
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        InstalaDialogoBaixa();
        InstalaTelasDaLiquidacao();
    }
    // The user in the settlement dialog: the paying account, the cheque
    // history and the cheque's number typed, what Antes does, then OK and
    // the answer to the confirmation (none: Cancel instead of OK); a dialog
    // left open is given up with Cancel.
    void usuarioDoDialogo(const std::string& documento, ui::TModalResult resposta = ui::mrYes,
                          const std::string& conta = "80100",
                          const std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)>& antes = {}) {
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa", [documento, resposta, conta, antes](ui::TForm& f) {
            f.UserType("dbNumeroConta", conta);
            f.UserType("dbHistBanc", "801");
            f.UserFocus("dbDocumento");
            f.UserType("dbDocumento", documento);
            f.UserFocus("dbNumeroConta");
            if (antes) antes(dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa&>(f));
            if (resposta != ui::mrNone) f.UserClick("B_OK");
            if (f.Visible()) f.UserClick("B_Cancela");
        });
        if (resposta != ui::mrNone)
            script.Expect(ui::DialogKind::Information, "Confirma baixa do título!").Answer(resposta);
    }
    void lista(const std::vector<std::int64_t>& titulos) {
        if (!tela) abre();
        criterio(crChave);
        for (std::int64_t k : titulos) chave(k);
    }
    // The titles listed by key and settled by bank (type 1) with "&Baixar";
    // Depois sets what the user answers after the confirmation.
    void baixaPeloDialogo(const std::vector<std::int64_t>& titulos, const std::string& documento,
                          const std::function<void()>& depois = {}, const std::string& conta = "80100",
                          const std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)>& antes = {}) {
        if (!titulos.empty()) lista(titulos);
        tela->Edit2->SetText("1");
        tela->Edit2Exit(tela->Edit2);
        usuarioDoDialogo(documento, ui::mrYes, conta, antes);
        if (depois) depois();
        tela->UserClick("SpeedButton3");
    }

    // The screen shown and its paid page entered on the day (on the days up
    // to Ate when given).
    TF_Pagamento_Titulo_Novo& pagos(double dia = Dia(0), std::optional<double> ate = std::nullopt) {
        if (!tela) abre();
        tela->PageControl1->SetActivePage(tela->TabSheet2);
        tela->PageControl1Change(tela->PageControl1);
        periodo(dia, ate.value_or(dia));
        return *tela;
    }
    void periodo(double de, double ate) {
        tela->dDataInicial->SetDate(DateTime(de));
        tela->dDataFinal->SetDate(DateTime(ate));
        tela->b_ExecutaTitClick(nullptr);
    }
    bool linha(const char* campo, double valor) { return tela->Q_Cheque.Locate(campo, Value(valor)); }
    // The reversal dialog filled with the day, the history (and species),
    // and OK pressed; a dialog left open is cancelled.
    void estorna(double historicoCodigo, const std::string& especie = "") {
        script.OnModal("F_Pagamento_Titulo_Novo_Estornar", [=](ui::TForm& f) {
            auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Estornar&>(f);
            d.dData->SetDate(DateTime(Dia(0)));
            d.NumEdit1->SetValue(historicoCodigo);
            d.NumEdit1Exit(d.NumEdit1);
            if (!especie.empty()) d.EdtEspecie->SetText(especie);
            d.UserClick("B_OK");
            if (d.ModalResult() == ui::mrNone) d.UserClick("B_Cancela");
        });
    }
    // The "Baixas Estornadas" page entered (today's reversals; from the day
    // Desde to today when given).
    db::TQuery& estornadas(std::optional<double> desde = std::nullopt) {
        tela->PageControl1->SetActivePage(tela->TabSheet3);
        tela->PageControl1Change(tela->PageControl1);
        if (desde) {
            tela->Edt_DataInicial->SetDate(DateTime(*desde));
            tela->SpB_BaixasEstornadasClick(tela->SpB_BaixasEstornadas);
        }
        return tela->Qr_Estorno;
    }
    // "&Desfazer" on the current reversal, its question answered Yes.
    void desfazEstorno() {
        script
            .Expect(ui::DialogKind::Confirmation,
                    "Deseja desfazer o estorno da baixa para a chave " +
                        std::to_string(tela->Qr_Estorno.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger()) +
                        " ?")
            .Answer(ui::mrYes);
        tela->SpdB_DesfazerBaixaClick(nullptr);
    }
    Value baixa(std::int64_t chave) {
        return scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", {}, Value(chave)}});
    }
    Value valorMovimento(std::int64_t movimento) {
        return scalar("SELECT VALOR FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                      {{"M", {}, Value(movimento)}});
    }
    std::int64_t ligacoes(std::int64_t movimento) {
        return contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                        "SEQUENCIAL_MOVIMENTO_BANCARIO = " + std::to_string(movimento));
    }
    // The titles the details grid lists.
    std::vector<std::int64_t> detalhes() {
        std::vector<std::int64_t> out;
        db::TDataSet* d = tela->grdTitulos->DataSource()->DataSet();
        if (!d->Active()) return out;
        for (d->First(); !d->Eof(); d->Next()) out.push_back(d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
        d->First();
        return out;
    }
};

}  // namespace settlement::testing
