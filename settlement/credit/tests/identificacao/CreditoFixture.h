#pragma once
// Supplier credits over the settlement fixture: a credit of supplier 100 in
// company 1 and the national currency, born from a return whose outbound
// invoice carries the document number; the identification screens made as
// the settlement's credit list makes them.
#include <string>

#include "settlement/credit/U_IdentificacaoCreditoPagar.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

class CreditoFixture : public ScreenFixture {
protected:
    CreditoFixture() { parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1)); }
    ~CreditoFixture() override {
        if (lista) lista->Free();
    }
    std::int64_t credito(double valor, std::int64_t fornecedor = 100, std::int64_t indice = 1, int documento = 9001,
                         double dia = Dia(-1)) {
        const std::int64_t id = ++ultimo;
        run("INSERT INTO TORVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NUMERO_NOTA_SAIDA, CODIGO_INDICE, CODIGO_EMPRESA) "
            "VALUES (:S, :N, :I, 1)",
            {{"S", {}, Value(id)}, {"N", {}, Value(documento)}, {"I", {}, Value(indice)}});
        run("INSERT INTO TORVO_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (:S, :S)",
            {{"S", {}, Value(id)}});
        run("INSERT INTO TORVO_FIN.CREDITO_PAGAR (ID_CREDITO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
            "CODIGO_TIPO_BAIXA, SEQUENCIAL_NOTA_DEVOLUCAO, DATA, VALOR) VALUES (:C, 1, :F, :I, 1, :C, :D, :V)",
            {{"C", {}, Value(id)},
             {"F", {}, Value(fornecedor)},
             {"I", {}, Value(indice)},
             {"D", platform::DataType::DateTime, Value(platform::DateTime(dia))},
             {"V", {}, Value(valor)}});
        return id;
    }
    // The identification screens, as the settlement's credit list makes them.
    TF_IdentificacaoCreditoPagar& identificacao() {
        if (!lista) lista = ui::Create<TF_IdentificacaoCreditoPagar>(&ui::Application(), "F_IdentificacaoCreditoPagar");
        return *lista;
    }
    // The detail of one credit, shown modally; Script acts on it.
    void detalhe(std::int64_t id, std::function<void(TF_IdentificacaoCreditoPagarDetalhe&)> acoes) {
        TF_IdentificacaoCreditoPagar& l = identificacao();
        l.AbreCredito(100, platform::DateTime(Dia(-1)), static_cast<double>(id));
        script.OnModal("F_IdentificacaoCreditoPagarDetalhe",
                       [acoes](ui::TForm& f) { acoes(static_cast<TF_IdentificacaoCreditoPagarDetalhe&>(f)); });
        l.F_IdentificacaoCreditoPagarDetalhe->ShowModal();
    }
    // Settles the title found by Texto under the criterion against the credit.
    static void baixa(TF_IdentificacaoCreditoPagarDetalhe& d, int criterio, const std::string& texto) {
        d.ComboBox1->SetItemIndex(criterio);
        d.edPesquisa->SetText(texto);
        d.edPesquisaChange(d.edPesquisa);
        d.UserClick("b_baixar");
    }
    Value identificacaoDe(std::int64_t id, const char* coluna = "DATA_IDENTIFICACAO") {
        return scalar(std::string("SELECT ") + coluna + " FROM TORVO_FIN.CREDITO_PAGAR WHERE ID_CREDITO_PAGAR = :C",
                      {{"C", {}, Value(id)}});
    }

    TF_IdentificacaoCreditoPagar* lista = nullptr;
    std::int64_t ultimo = 0;
};

}  // namespace settlement::testing
