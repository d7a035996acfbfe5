#pragma once
// The settlement screen over the payables fixture's database: company 1 with
// its financial parameters, acceptance not required, the settlement types
// 1 "BANCO" (B) and 2 "CANCELAMENTO" (N), and helpers that write open titles,
// electronic-payment items and read the scratch tables; the screen created
// and shown as the export shows it, and driven as a user would.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "payables/tests/PayablesFixture.h"
#include "platform/base/ConversionMessages.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement::testing {

using payables::testing::Dia;
using payables::testing::Hoje;
using payables::testing::Titulo;
namespace ui = platform::ui;
namespace db = platform::db;
using platform::Value;

// Texts a user may type in a date box that are no date.
inline std::vector<const char*> DatasInvalidas() {
    return {"31/02/2024", "32/01/2024", "12/13/2024", "abc", "1/1/24", "15/03/2024x"};
}

class ScreenFixture : public payables::testing::PayablesFixture {
protected:
    ScreenFixture() {
        configura("OBRIGATORIO_ACEITE_PAGAMENTO", Value(0));
        parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(0));
        parametros(2, "UTILIZA_LIBERACAO_PAGAMENTO", Value(0));
        tipoBaixa(1, "BANCO", "B");
        tipoBaixa(2, "CANCELAMENTO", "N");
    }
    ~ScreenFixture() override {
        DefineTelasDaBaixa({});
        if (tela) tela->Free();
    }
    void tipoBaixa(int codigo, const std::string& descricao, const std::string& tipo) {
        run("INSERT INTO TORVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (:C, :D, 1, :T)",
            {{"C", {}, Value(codigo)}, {"D", {}, Value(descricao)}, {"T", {}, Value(tipo)}});
    }
    // An approved open title; the key is returned.
    std::int64_t aberto(Titulo t = {}) {
        t.situacao = "A";
        return titulo(t);
    }
    // An item of electronic payment Pagamento (created when new) for the title.
    void item(std::int64_t pagamento, const std::string& tipo, std::int64_t chave, const Value& retorno,
              const std::string& situacao = "A", double dia = Dia(0)) {
        if (scalar("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :P",
                   {{"P", {}, Value(pagamento)}})
                .asInt() == 0)
            run("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, DATA_PAGAMENTO, "
                "SITUACAO, TIPO) VALUES (:P, 1, :D, :S, :T)",
                {{"P", {}, Value(pagamento)},
                 {"D", platform::DataType::DateTime, Value(platform::DateTime(dia))},
                 {"S", {}, Value(situacao)},
                 {"T", {}, Value(tipo)}});
        const std::int64_t seq = scalar(
                                     "SELECT NVL(MAX(SEQUENCIAL_ITEM_PAGAMENTO), 0) + 1 FROM "
                                     "TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO")
                                     .asInt();
        run("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (:I, :P, :K, :R)",
            {{"I", {}, Value(seq)}, {"P", {}, Value(pagamento)}, {"K", {}, Value(chave)}, {"R", {}, retorno}});
    }

    // The screen as the export makes it, shown modelessly.
    TF_Pagamento_Titulo_Novo& abre() {
        tela = ui::Create<TF_Pagamento_Titulo_Novo>(&ui::Application(), "F_Pagamento_Titulo_Novo");
        tela->Show();
        return *tela;
    }
    void criterio(int indice) {
        tela->ComboBox1->SetItemIndex(indice);
        tela->ComboBox1Change(tela->ComboBox1);
    }
    void chave(std::int64_t k) {
        tela->Edit1->SetText(std::to_string(k));
        tela->Edit1Exit(tela->Edit1);
    }
    // The keys listed, in the list's order.
    std::vector<std::int64_t> listadas() {
        std::vector<std::int64_t> out;
        db::TQuery& q = tela->Q_Titulo_Aberto;
        if (!q.Active()) return out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
        q.First();
        return out;
    }
    std::int64_t contagem(const std::string& tabela, const std::string& condicao = "1 = 1") {
        return scalar("SELECT COUNT(*) FROM " + tabela + " WHERE " + condicao).asInt();
    }
    std::int64_t moedas() { return contagem("TORVO_FIN.TEMP_MOEDA_LIQUIDACAO"); }

    // A way for the user to leave a date box: its name and the action.
    using Saida = std::pair<const char*, std::function<void()>>;
    // Each text that is no date typed in each box and the box left each way:
    // told as every field tells it, the box keeping the focus and the text,
    // and NadaPesquisado checked; the box then holds today again.
    void recusaDatasInvalidas(std::initializer_list<ui::TDBDateEdit*> caixas, const std::vector<Saida>& saidas,
                              const std::function<void()>& nadaPesquisado) {
        for (ui::TDBDateEdit* caixa : caixas)
            for (const char* texto : DatasInvalidas())
                for (const auto& [saida, sai] : saidas) {
                    SCOPED_TRACE(caixa->Name() + " " + texto + " " + saida);
                    errors.clear();
                    tela->UserType(*caixa, texto);
                    sai();
                    EXPECT_EQ(errors, std::vector<std::string>{platform::notADateMessage(texto)});
                    EXPECT_EQ(tela->ActiveControl(), caixa);
                    EXPECT_EQ(caixa->Text(), texto) << "left to be corrected";
                    nadaPesquisado();
                    caixa->SetDate(platform::DateTime(Dia(0)));
                }
    }
    // The user types each text over its box; a blank one is emptied.
    void digitaDatas(std::initializer_list<std::pair<const char*, std::string>> textos) {
        for (const auto& [caixa, texto] : textos) {
            tela->UserType(caixa, texto);
            if (texto.empty()) tela->PressKey(ui::VK_BACK);
        }
    }

    TF_Pagamento_Titulo_Novo* tela = nullptr;
};

}  // namespace settlement::testing
