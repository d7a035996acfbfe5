#include "settlement/U_Pagamento_Titulo_Novo_BaixaSemMovimento.h"

#include <cmath>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/db/TDatabase.h"
#include "platform/io/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "platform/ui/Dialogs.h"
#include "settlement/Cambio.h"
#include "settlement/ImprimeReciboPagamento.h"
#include "settlement/PreparaTrabalho.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// The values of the work row both the request and the write-off write.
// clang-format off
const char* const kColunas[] = {"SEQUENCIAL_TITULO_PAGAR", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                                "VALOR_LIQUIDO",           "ACRESCIMO1",       "ACRESCIMO2",        "DESCONTO1",
                                "DESCONTO2",               "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",   "CONTA_DESCONTO2",
                                "NUMERO_RECIBO"};
// clang-format on

interno::Parametros parametrosDaLinha(const platform::db::TDataSet& w) {
    interno::Parametros p;
    for (const char* c : kColunas) {
        const platform::db::TField* f = w.FieldByName(c);
        p.emplace_back(c, f->IsNull() ? Value() : Value(f->AsFloat()));
    }
    const platform::db::TField* data = w.FieldByName("DATA");
    p.emplace_back("DATA", data->IsNull() ? Value() : Value(DateTime(data->AsFloat())));
    p.emplace_back("OBSERVACAO", Value(w.FieldByName("OBSERVACAO")->AsString()));
    return p;
}

// A write-off given up before it was recorded or filed leaves neither its
// transaction nor its work row for the paid lists or a later start.
void desiste(TF_Pagamento_Titulo_Novo& tela) {
    if (tela.Q_Pagamento_Titulo.Active()) tela.Q_Pagamento_Titulo.CancelUpdates();
    interno::Executa(
        "BEGIN\n"
        "  TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento);\n"
        "  DELETE FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento;\n"
        "  COMMIT;\n"
        "END;",
        {{"id_transacao_pagamento", Value(tela.seqTransacaoPag)}});
}

// The request for approval: the work row with the liquidation report.
void solicitaAprovacao(TF_Pagamento_Titulo_Novo& tela) {
    platform::db::TDataSet& w = tela.Q_Pagamento_Titulo;
    interno::Parametros p = parametrosDaLinha(w);
    p.emplace_back("DATA_BASE", Value(DateTime(std::floor(tela.DateEdit3->Date().days()))));
    const std::string chave =
        std::to_string(static_cast<std::int64_t>(w.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()));
    p.emplace_back("RELATORIO_LIQUIDACAO", Value(platform::Bytes{RelatorioLiquidacaoPdf(tela, chave)}));
    interno::Executa(
        "DECLARE\n"
        "  v_id NUMBER;\n"
        "BEGIN\n"
        "  SELECT TORVO_GER.SQ_PAGAMENTO_FATURA_WF.NEXTVAL INTO v_id FROM DUAL;\n"
        "  INSERT INTO TORVO_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1,\n"
        "         CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
        "         DATA_BASE, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, SITUACAO,\n"
        "         USUARIO_CRIACAO, DATA_CRIACAO, RELATORIO_LIQUIDACAO)\n"
        "  VALUES (v_id, :SEQUENCIAL_TITULO_PAGAR, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO,\n"
        "         :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :DATA_BASE, :CONTA_ACRESCIMO2,\n"
        "         :CONTA_DESCONTO1, :CONTA_DESCONTO2, :NUMERO_RECIBO, :OBSERVACAO, 'P', USER, SYSDATE,\n"
        "         :RELATORIO_LIQUIDACAO);\n"
        "  COMMIT;\n"
        "END;",
        p);
}

// The write-off recorded at once: the settlement rows of the transaction,
// the invoice settlement and the link of the two, committed together.
void registraBaixa(TF_Pagamento_Titulo_Novo& tela) {
    platform::db::TQuery& w = tela.Q_Pagamento_Titulo;
    platform::db::TQuery& t = tela.Q_Transacao;
    interno::Parametros p = parametrosDaLinha(w);
    p.emplace_back("ID_TRANSACAO_PAGAMENTO", Value(tela.seqTransacaoPag));
    p.emplace_back("ID_TRANSACAO_TITULO_PAGAR", Value(w.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->AsFloat()));
    for (const char* c : {"MOEDA_PAGAMENTO", "VALOR_COTACAO"})
        p.emplace_back(c, w.FieldByName(c)->IsNull() ? Value() : Value(w.FieldByName(c)->AsFloat()));
    platform::db::TDatabase& db = *t.Database();
    db.StartTransaction();
    try {
        // Read again inside the transaction: another session may have paid
        // part of the title while the detail was open. Refused, nothing of
        // the write-off is written.
        for (w.First(); !w.Eof(); w.Next()) {
            const std::string excede = RecusaAlemDoAberto(tela, w, tela.moeda_nacional, tela.DateEdit3->Date());
            if (!excede.empty()) {
                db.Rollback();
                MessageDlg(excede, mtError, mbOK);
                Abort();
            }
        }
        t.Close();
        t.Open();
        for (w.First(); !w.Eof(); w.Next()) {
            t.Append();
            // clang-format off
            for (const char* c :
                 {"ID_TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR", "CONTA_ACRESCIMO1",
                  "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                  "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "MOEDA_PAGAMENTO",
                  "VALOR_COTACAO", "VALOR_ABERTO", "VALOR_BRUTO2", "NUMERO_RECIBO", "OBSERVACAO"})
                // clang-format on
                t.FieldByName(c)->SetValue(w.FieldByName(c)->Value());
            t.Post();
            t.ApplyUpdates();
        }
        interno::Executa(
            "DECLARE\n"
            "  v_fatura NUMBER;\n"
            "  v_efetuada NUMBER;\n"
            "BEGIN\n"
            "  SELECT torvo_fin.sq_pagamento_titulo.NEXTVAL INTO v_fatura FROM DUAL;\n"
            "  INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1,\n"
            "         CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
            "         CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, MOEDA_PAGAMENTO,\n"
            "         VALOR_COTACAO)\n"
            "  VALUES (v_fatura, :SEQUENCIAL_TITULO_PAGAR, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,\n"
            "         :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2,\n"
            "         :CONTA_DESCONTO1, :CONTA_DESCONTO2, :NUMERO_RECIBO, :OBSERVACAO, NVL(:MOEDA_PAGAMENTO, 1),\n"
            "         NVL(:VALOR_COTACAO, 1));\n"
            "  SELECT torvo_fin.Sq_Transacao_Pagar_Efetuada.NEXTVAL INTO v_efetuada FROM DUAL;\n"
            "  INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO,\n"
            "         SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_TITULO_PAGAR, ID_PAGAMENTO_FATURA)\n"
            "  VALUES (v_efetuada, :ID_TRANSACAO_PAGAMENTO, NULL, :SEQUENCIAL_TITULO_PAGAR, :ID_TRANSACAO_TITULO_PAGAR,\n"
            "         v_fatura);\n"
            "  COMMIT;\n"
            "END;",
            p);
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        // A refusal before the rows were opened is the user's to see, not
        // the closed list's.
        if (t.Active()) t.CancelUpdates();
        throw;
    }
    t.CommitUpdates();
}

}  // namespace

std::string RelatorioLiquidacaoPdf(TF_Pagamento_Titulo_Novo& Tela, const std::string& Chave) {
    // Not the current folder the report was once printed into: there, two
    // sessions writing off the same title would print over each other.
    // The folder goes with the file in it, whatever fails.
    platform::io::ScratchFolder pasta;
    const std::string nome = "RELATORIO_LIQUIDACAO" + Chave + ".PDF";
    Tela.ppRelatorio().SaveToPdf(pasta.File(nome));
    return pasta.Take(nome);
}

void BaixaSemMovimento(TF_Pagamento_Titulo_Novo& Tela) {
    platform::db::TQuery& w = Tela.Q_Pagamento_Titulo;
    platform::db::TQuery& lista = Tela.Q_Titulo_Aberto;
    auto restaura = [&] {
        w.Close();
        w.SQL().SetText(Tela.sql_anterior);
    };
    bool gravada = false;  // recorded or filed: nothing left to give up
    try {
        // 1.
        restaura();
        w.SetUpdateObject(&Tela.UpdatePagamentoTitulo);
        w.Open();
        // 2.
        const Value chave = lista.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
        if (interno::Numero(core::LeConfiguracao("obrigatorio_banco_pagar")) == 1 && !TemBancoPortador(chave)) {
            if (Tela.cxGridTitulosAbertosDBTV->CanFocus()) Tela.cxGridTitulosAbertosDBTV->SetFocus();
            MessageDlg("Título " + lista.FieldByName("NUMERO_TITULO")->AsString() + kSemBancoPortador, mtInformation,
                       mbOK);
            Abort();
        }
        // 3. In the national currency, from the title's own.
        const double local = interno::Numero(Tela.DBLookupComboBox1->KeyValue());
        Tela.empresa = local;
        ContasParametro contas;
        LeParametrosBaixa(Tela, local, contas);
        const DateTime dataBaixa = Tela.DateEdit3->Date();
        w.Insert();
        try {
            // The rate goes with the row, so what the write-off settles of
            // a foreign title is read back in the title's own currency.
            const BrutoDoTitulo b = BrutoNaMoeda(Tela, lista, Tela.moeda_nacional, dataBaixa);
            PreencheTrabalho(Tela, lista, b.Fator, b.Bruto, contas,
                             Tela.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->AsFloat(), dataBaixa);
            w.Post();
        } catch (...) {
            w.Cancel();
            throw;
        }
        w.ApplyUpdates();
        w.CommitUpdates();
        // 4.
        const std::string textoChave = std::to_string(static_cast<std::int64_t>(interno::Numero(chave)));
        w.Close();
        w.SQL().SetText(Tela.sql_anterior + " AND TTP.SEQUENCIAL_TITULO_PAGAR IN (" + textoChave + ")");
        w.Open();
        // 5. No title can be added to a write-off.
        auto* detalhe = Create<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(&Application(),
                                                                       "F_Pagamento_Titulo_Novo_Baixa_Detalhe", Tela);
        int saida = 0;
        {
            FreeOnExit libera(detalhe);
            detalhe->Pn_Criterio->SetHeight(6);
            detalhe->Pn_Criterio->SetVisible(false);
            const bool alteraData = interno::Numero(core::LeConfiguracao("Permite_Alterar_Data_Baixa")) == 1;
            detalhe->DBDateEdit_Data->SetEnabled(alteraData);
            detalhe->DBDateEdit_Data->SetColor(alteraData ? clWindow : clBtnFace);
            detalhe->SetTag(0);
            detalhe->AlteraRegistro(w);
            saida = detalhe->Tag();
        }
        if (saida == 1) {
            // 6.
            const bool aprovacao =
                interno::Numero(core::BuscaValor("TORVO_FIN.PARAMETROS", "APROVACAO_LIQ_CANCEL_PAGAR", "CODIGO_EMPRESA",
                                                 Value(local))) == 1;
            w.First();
            if (aprovacao)
                solicitaAprovacao(Tela);  // 7.
            else
                registraBaixa(Tela);  // 8.
            gravada = true;
            // 9.
            if (interno::Numero(core::LeConfiguracao("IMPRIME_RECIBO_LIQ_PAGAR")) == 1 &&
                MessageDlg("Deseja Imprimir recibo?", mtConfirmation, mbYesNo) == mrYes)
                ImprimeReciboPagamento(Tela, &Tela);
        } else {
            desiste(Tela);
        }
    } catch (...) {
        // The message of the failure is the user's; a clean-up that fails as
        // well leaves a transaction no later start reuses.
        if (!gravada) {
            try {
                desiste(Tela);
            } catch (const std::exception&) {}
        }
        restaura();
        throw;
    }
    // 10.
    restaura();
}

void LigaBaixaSemMovimento() {
    TelasDaBaixa t = TelasDefinidas();
    t.BaixaSemMovimento = BaixaSemMovimento;
    DefineTelasDaBaixa(std::move(t));
}

namespace {
// The library's screens hand the kind N to this write-off from the start.
const bool ligada = (LigaBaixaSemMovimento(), true);
}  // namespace

}  // namespace settlement
