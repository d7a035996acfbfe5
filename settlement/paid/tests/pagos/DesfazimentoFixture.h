#pragma once
// Settlements of every kind made as the server model and the confirmation
// write them, and the paid page's take-backs driven as a user drives them,
// for the tests that compare the database before a settlement and after
// what takes it back.
#include <functional>

#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "settlement/paid/tests/pagos/PagosFixture.h"
#include "settlement/paid/tests/pagos/RetratoDoBanco.h"
#include "settlement/tests/moeda/Moedas.h"

namespace settlement::testing {

class DesfazimentoFixture : public ComMoedas<PagosFixture> {
protected:
    // Type 5 settles against advances; history 10 reverses to a deposit.
    DesfazimentoFixture() {
        tipoBaixa(5, "ADIANTAMENTO", "A");
        historico(10, "ESTORNO", 2);
    }

    Retrato retrato() { return TiraRetrato(connection()); }
    // The database as a session of its own reads it: only what was committed.
    Retrato retratoDeFora() {
        if (!leitor_) leitor_ = outraSessao();
        return TiraRetrato(*leitor_);
    }
    std::shared_ptr<db::IConnection> leitor_;
    void comparaTabelas(const Retrato& antes, const Retrato& depois, const std::string& caso) {
        for (const auto& [tabela, linhas] : antes) EXPECT_EQ(depois.at(tabela), linhas) << caso << ": " << tabela;
    }

    // ---- settlements as the server model and the confirmation write them ----

    // The invoice settlement of the transaction's title row and its link,
    // as the write-off's block and the received-cheques confirmation write
    // them; the settlement's key.
    std::int64_t faturaDaTransacao(std::int64_t id) {
        const std::int64_t f = scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt();
        const db::Binds b{{"F", {}, Value(f)}, {"I", {}, Value(id)}};
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA) SELECT :F, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, "
            "DESCONTO2, DATA FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :I",
            b);
        run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_TITULO_PAGAR, ID_PAGAMENTO_FATURA) SELECT "
            "TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
            "ID_TRANSACAO_TITULO_PAGAR, :F FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :I",
            b);
        return f;
    }
    // A write-off without movement: the transaction of type 2 and its
    // invoice settlement; the settlement's key.
    std::int64_t baixaSemMovimento(std::int64_t titulo, double valor) {
        return faturaDaTransacao(transacao({{titulo, valor}}, 2, "", ""));
    }
    // The title paid by the received cheque: the server's cheque liquidation
    // of the transaction, then its invoice settlement; the transaction's key.
    std::int64_t baixaComChequeRecebido(std::int64_t titulo, double valor, std::int64_t cheque) {
        const std::int64_t id = transacao({{titulo, valor}}, 3, "", "");
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, :C)", {{"C", {}, Value(cheque)}});
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, :I)", {{"I", {}, Value(id)}});
        run("BEGIN\n"
            "  TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_LIQUIDACAO_CHQ(61, 1, 1, :D);\n"
            "  TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_TIPO_BAIXA_CHQ(1, 61, 3, :V, 0);\n"
            "  TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.LIQUIDACAO_CHEQUES(61);\n"
            "  COMMIT;\n"
            "END;",
            {{"D", DataType::DateTime, Value(DateTime(Dia(0)))}, {"V", {}, Value(valor)}});
        run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (2, 10)");
        faturaDaTransacao(id);
        return id;
    }
    // The title settled against the advances (key, amount), in order.
    std::int64_t baixaComAdiantamentos(std::int64_t titulo, double valor,
                                       const std::vector<std::pair<std::int64_t, double>>& adiantamentos) {
        const std::int64_t id = transacao({{titulo, valor}}, 5, "", "");
        int n = 0;
        for (const auto& [adiantamento, v] : adiantamentos)
            run("INSERT INTO TORVO_FIN.TEMP_PAG_ADIANTAMENTOS (ID_TEMP_PAG_ADIANTAMENTOS, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_ABERTO_ADIANTAMENTO, VALOR) "
                "VALUES (:N, :I, :T, :A, :V, :V)",
                {{"N", {}, Value(++n)},
                 {"I", {}, Value(id)},
                 {"T", {}, Value(titulo)},
                 {"A", {}, Value(adiantamento)},
                 {"V", {}, Value(v)}});
        liquidaTransacao(id, "LIQUIDACAO_TITULO_ADIANTAMENTO");
        return id;
    }
    // The title paid by cheques of the values, one movement each.
    std::int64_t baixaPorCheques(std::int64_t titulo, double valor, const std::vector<double>& cheques) {
        const std::int64_t id = transacao({{titulo, valor}});
        int n = 0;
        for (double v : cheques) {
            ++n;
            run("INSERT INTO TORVO_FIN.TEMP_PAG_CHEQUES (ID_TEMP_PAG_CHEQUES, ID_TRANSACAO_PAGAMENTO, SEQUENCIA, VALOR, "
                "DOCUMENTO) VALUES (:N, :I, :N, :V, :D)",
                {{"N", {}, Value(n)},
                 {"I", {}, Value(id)},
                 {"V", {}, Value(v)},
                 {"D", {}, Value("00050" + std::to_string(n))}});
        }
        liquidaTransacao(id, "LIQUIDACAO_TITULOS_CHEQUES");
        return id;
    }
    // The payable compensated against the receivable through the server's
    // routine, the scratch keys cleared after it as the confirmation does.
    std::int64_t compensa(std::int64_t titulo, double valor, std::int64_t receber) {
        const std::int64_t id = transacao({{titulo, valor}}, 4, "", "");
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, :T)", {{"T", {}, Value(titulo)}});
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, :R)", {{"R", {}, Value(receber)}});
        run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.TITULOPAGARENCONTROCONTAS('I', 1); COMMIT; END;");
        run("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE IN (7, 10)");
        return id;
    }
    void receber(std::int64_t chave, double valor) {
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR) "
            "VALUES (:K, 1, 'R-1', :V)",
            {{"K", {}, Value(chave)}, {"V", {}, Value(valor)}});
    }
    // A credit of the supplier and its identification with the title, as the
    // credit detail's "&Baixar" writes it; the invoice settlement's key.
    std::int64_t identificaCredito(std::int64_t credito, std::int64_t titulo, double valor) {
        const std::int64_t f = scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_FATURA.NEXTVAL FROM DUAL").asInt();
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA) "
            "VALUES (:F, :T, 2, :V, :V, 0, 0, 0, 0, :D)",
            {{"F", {}, Value(f)},
             {"T", {}, Value(titulo)},
             {"V", {}, Value(valor)},
             {"D", DataType::DateTime, Value(DateTime(Dia(0)))}});
        run("INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, "
            "ID_PAGAMENTO_FATURA) VALUES (TORVO_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :C, :F)",
            {{"C", {}, Value(credito)}, {"F", {}, Value(f)}});
        run("UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = TRUNC(SYSDATE), USUARIO_IDENTIFICACAO = USER "
            "WHERE ID_CREDITO_PAGAR = :C",
            {{"C", {}, Value(credito)}});
        return f;
    }

    // ---- dollar titles through the dialog ----

    // The real dialog paying from account 801 in reais or 802 ("80200") in
    // dollars; the dollar at 5,50; the buckets with their accounts, so that
    // an addition and a discount can be typed.
    void emDolar() {
        instalaDialogo();
        contaDoBanco(802, "80200", "3", 2);
        baldesComContas();
        taxa(2, Dia(-30), 5.5);
    }
    // A dollar title due in five days, settled alone by cheque from the
    // account typed in the dialog, an addition 1 and a discount 1 typed in
    // its detail (in the account's currency). The amounts in cents: the
    // title's face value in dollars; the settlement row's gross (the face
    // value converted once, to the cent with the half away from zero),
    // addition, discount and net, in the account's currency, with the rate
    // and the currency it keeps; the cheque; what the title records as paid.
    struct CasoEmDolar {
        const char* nome;
        const char* conta;
        double fechamento;  // the title's closing rate, 0 for none
        const char *acrescimo, *desconto;
        std::int64_t face, bruto, acrescimo1, desconto1, liquido, movimento, pago;
        double cotacao;
        int moeda;
    };
    static const std::vector<CasoEmDolar>& casosEmDolar() {
        static const std::vector<CasoEmDolar> c = {
            // US$ 100,07 at 5,50 is R$ 550,385: 550,39; + 12,34 - 1,11.
            {"dólar pago em reais", "80100", 0, "12,34", "1,11", 10007, 55039, 1234, 111, 56162, 56162, 56162, 5.5, 1},
            // US$ 123,45 at the closing rate 5,1234 is R$ 632,48373: 632,48;
            // + 0,30 - 0,99.
            {"dólar de câmbio fechado pago em reais", "80100", 5.1234, "0,30", "0,99", 12345, 63248, 30, 99, 63179,
             63179, 63179, 5.1234, 1},
            // In dollars nothing is converted: 100,07 + 2,00 - 0,55.
            {"dólar pago em dólares", "80200", 0, "2,00", "0,55", 10007, 10007, 200, 55, 10152, 10152, 10152, 1, 2},
        };
        return c;
    }
    std::int64_t tituloEmDolar(const CasoEmDolar& c) {
        Titulo t;
        t.indice = 2;
        t.valor = static_cast<double>(c.face) / 100;
        t.numero = "US-1";
        const std::int64_t k = aberto(t);
        fecha(k, c.fechamento);
        return k;
    }
    // The case's settlement through the dialog, its amounts checked; the
    // cheque's movement.
    std::int64_t liquidaEmDolar(const CasoEmDolar& c, std::int64_t titulo) {
        SCOPED_TRACE(c.nome);
        if (tela) tela->Free();
        tela = nullptr;
        baixaPeloDialogo({titulo}, "000777", {}, c.conta, [this, &c](TF_Pagamento_Titulo_Novo_Baixa& d) {
            script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&c](ui::TForm& f) {
                f.UserType("DBEdit_Acrescimo1", c.acrescimo);
                f.UserFocus("DBEdit_Documento");
                f.UserType("DBEdit_Desconto1", c.desconto);
                f.UserFocus("DBEdit_Documento");
                f.UserClick("B_Grava");
            });
            d.UserClick("b_modifica");
        });
        EXPECT_EQ(errors, std::vector<std::string>{});
        auto reais = [](std::int64_t centavos) { return static_cast<double>(centavos) / 100; };
        const db::Binds k{{"K", {}, Value(titulo)}};
        confere(pago(titulo), {reais(c.bruto), reais(c.acrescimo1), reais(c.desconto1), 0, reais(c.liquido)});
        const db::ResultSet linha =
            run("SELECT VALOR_COTACAO, MOEDA_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO FROM TORVO_FIN.PAGAMENTO_TITULO "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                k);
        if (linha.rows.size() != 1) {
            ADD_FAILURE() << linha.rows.size() << " settlement rows";
            return 0;
        }
        EXPECT_DOUBLE_EQ(linha.rows[0][0].asDouble(), c.cotacao);
        EXPECT_EQ(linha.rows[0][1].asInt(), c.moeda);
        const std::int64_t m = linha.rows[0][2].asInt();
        EXPECT_NEAR(valorMovimento(m).asDouble(), reais(c.movimento), 0.0000001);
        EXPECT_NEAR(
            scalar("SELECT VALOR_PAGO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", k).asDouble(),
            reais(c.pago), 0.0000001);
        EXPECT_NEAR(valorPago(titulo), reais(c.pago), 0.0000001);
        // The face value is what the title still says; all of it is settled.
        EXPECT_NEAR(scalar("SELECT VALOR FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", k).asDouble(),
                    reais(c.face), 0.0000001);
        EXPECT_DOUBLE_EQ(scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:K) FROM DUAL", k).asDouble(), 0);
        EXPECT_TRUE(liquidado(titulo));
        return m;
    }

    std::int64_t transacaoDoMovimento(std::int64_t movimento) {
        return scalar(
                   "SELECT MAX(ID_TRANSACAO_PAGAMENTO) FROM TORVO_FIN.PAGAMENTO_TITULO "
                   "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                   {{"M", {}, Value(movimento)}})
            .asInt();
    }
    std::vector<std::int64_t> movimentosDa(std::int64_t transacao) {
        std::vector<std::int64_t> out;
        for (const auto& r : run("SELECT DISTINCT SEQUENCIAL_MOVIMENTO_BANCARIO FROM TORVO_FIN.PAGAMENTO_TITULO "
                                 "WHERE ID_TRANSACAO_PAGAMENTO = :I ORDER BY 1",
                                 {{"I", {}, Value(transacao)}})
                                 .rows)
            out.push_back(r[0].asInt());
        return out;
    }

    // ---- the paid page ----

    // The row of the key (and of the type letter, when given) made current.
    bool vaiPara(const char* campo, std::int64_t chave, const std::string& tipo = "") {
        db::TQuery& q = tela->Q_Cheque;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(campo)->AsInteger() == chave &&
                (tipo.empty() || q.FieldByName("TIPO")->AsString() == tipo))
                return true;
        return false;
    }
    // The justification typed and confirmed when the current row is a cheque;
    // Antes runs while the dialog is open.
    void justificaSeCheque(const std::function<void()>& antes = {}) {
        if (tela->Q_Cheque.FieldByName("CODIGO_ESPECIE")->AsString() != "CHE") return;
        script.OnModal("F_Pagamento_Titulo_Novo_Cancelar_Cheque", [antes](ui::TForm& f) {
            if (antes) antes();
            auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Cancelar_Cheque&>(f);
            d.Memo1->SetText("CHEQUE CANCELADO");
            d.SpeedButton2->Click();
        });
    }
    // The whole row cancelled: the question answered Yes, a cheque justified.
    void cancelaLinha(const char* campo, std::int64_t chave, const std::string& tipo = "") {
        pagos();
        ASSERT_TRUE(vaiPara(campo, chave, tipo)) << campo << " " << chave;
        script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrYes);
        justificaSeCheque();
        tela->SpeedButton2Click(nullptr);
    }
    // The movement's cheque replaced by a new number, not printed.
    void trocaCheque(std::int64_t movimento, const std::string& numero) {
        pagos();
        ASSERT_TRUE(vaiPara("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento));
        script.OnModal("F_Pagamento_Titulo_Novo_Trocar_Cheque", [numero](ui::TForm& f) {
            auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Trocar_Cheque&>(f);
            d.mMotivo->Lines().Add("CHEQUE RASGADO");
            d.eNumeroCheque->SetText(numero);
            d.UserClick("B_OK");
        });
        script.Expect(ui::DialogKind::Confirmation, "Deseja imprimir o Cheque?").Answer(ui::mrNo);
        tela->b_trocarClick(nullptr);
        ASSERT_EQ(valorMovimento(movimento).asDouble(), 100);
        ASSERT_EQ(scalar("SELECT DOCUMENTO FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                         {{"M", {}, Value(movimento)}})
                      .toString(),
                  numero);
    }
    // The title of the movement (or of the invoice settlement) cancelled
    // alone from the details list, a cheque justified.
    void cancelaTitulo(const char* campo, std::int64_t chave, std::int64_t titulo) {
        pagos();
        ASSERT_TRUE(vaiPara(campo, chave));
        db::TDataSet* d = tela->grdTitulos->DataSource()->DataSet();
        ASSERT_TRUE(d->Locate("SEQUENCIAL_TITULO_PAGAR", Value(titulo)));
        justificaSeCheque();
        tela->SpeedButton4Click(nullptr);
    }
    // A withholding receipt of the payment transaction, valid.
    void comprovante(std::int64_t chave, std::int64_t transacao) {
        run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_TRANSACAO_PAGAMENTO, "
            "CODIGO_FORNECEDOR, VALOR_RETENCAO, SITUACAO) VALUES (:K, :I, 100, 12, 'I')",
            {{"K", {}, Value(chave)}, {"I", {}, Value(transacao)}});
    }
    std::string situacaoDoComprovante(std::int64_t chave) {
        return committed(
                   "SELECT SITUACAO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_COMPROVANTE_RETENCAO_IVA = " +
                   std::to_string(chave))
            .toString();
    }
    void cancelaMovimento(std::int64_t movimento) { cancelaLinha("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento); }
    void cancelaFatura(std::int64_t chave) { cancelaLinha("ID_PAGAMENTO_FATURA", chave); }
    // The title of the movement reversed from the details list.
    void estornaTitulo(std::int64_t movimento, std::int64_t titulo) {
        pagos();
        ASSERT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(movimento)));
        ASSERT_TRUE(tela->Q_Titulo.Locate("SEQUENCIAL_TITULO_PAGAR", Value(titulo)));
        estorna(10);
        script.Expect(ui::DialogKind::Confirmation, "").Answer(ui::mrYes);
        tela->b_estornarClick(nullptr);
    }
};

}  // namespace settlement::testing
