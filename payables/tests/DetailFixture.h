#pragma once
// The title detail as its openers show it: the settlement's read-only
// showing, the list's change and new commands; the statement log to see
// what a showing wrote.
#include <functional>
#include <string>

#include "core/ScreenControl.h"
#include "payables/tests/ListFixture.h"

namespace payables::testing {

class DetailFixture : public ListFixture {
protected:
    using Script = std::function<void(TF_Titulo_Pagar_Detalhe& d)>;
    TF_Titulo_Pagar_Detalhe& detalhe() { return *F_Titulo_Pagar_Detalhe; }
    // A title in a foreign currency, so that its opening writes nothing.
    std::int64_t estrangeiro(std::string origem = "D") {
        Titulo t;
        t.indice = 2;
        t.origem = std::move(origem);
        return titulo(t);
    }
    db::TQuery& q() { return lista->Q_TituloPagar; }

    // The settlement's "&Detalhes": the list created but not shown, its
    // query on the title, the detail locked and shown modally.
    void mostraComoABaixa(std::int64_t chave, const Script& script_) {
        if (!lista) cria();
        lista->ConsultaDaBaixa = true;
        abreComoABaixa(1, chave);
        TF_Titulo_Pagar_Detalhe& d = detalhe();
        core::HabilitaControles(&d, false);
        d.B_Sair->SetEnabled(true);
        d.Novo1->SetVisible(false);
        d.AdrockDBCalcEdit4->SetReadOnly(true);
        d.Grava1->SetVisible(false);
        d.Grava1->SetEnabled(false);
        for (ui::TDBMemo* m : {d.edmObservacao, d.edmObservacaoPagEletronico}) {
            m->SetEnabled(true);
            m->SetReadOnly(true);
            m->SetColor(ui::clBtnFace);
        }
        d.AtivaOuDesativa =
            q().FieldByName("EXISTE_APROVACAO")->AsFloat() == 0 || q().FieldByName("EXISTE_VISTO")->AsFloat() == 0;
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm&) { script_(d); });
        d.ShowModal();
    }
    // The list shown, its "&Altera" on the title.
    void alteraDaLista(std::int64_t chave, const Script& script_) {
        if (!lista) cria();
        lista->ConsultaDaBaixa = false;
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
        lista->Show();
        ASSERT_TRUE(q().Locate("SEQUENCIAL_TITULO_PAGAR", Value(chave)));
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm&) { script_(detalhe()); });
        lista->UserClick("B_Altera");
    }
    // The two openers of an existing title's detail: the list's "&Altera",
    // which may change it, and the settlement's read-only showing.
    struct Abertura {
        const char* nome;
        bool somenteLeitura;
    };
    static constexpr Abertura Aberturas[] = {{"&Altera", false}, {"settlement", true}};
    void abre(const Abertura& a, std::int64_t chave, const Script& script_) {
        if (a.somenteLeitura)
            mostraComoABaixa(chave, script_);
        else
            alteraDaLista(chave, script_);
    }
    // The list's "&Novo" (the list not shown, as the tests of the rules do).
    void novo(const Script& script_) {
        if (!lista) cria();
        abreComoABaixa(1, 0);
        script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm&) { script_(detalhe()); });
        lista->B_NovoClick(nullptr);
    }
    // Statements that changed a table since the log was cleared.
    std::vector<std::string> escritas(const std::string& tabela) {
        std::vector<std::string> out;
        for (const auto& s : connection().statementLog()) {
            std::string up;
            for (char c : s.sql) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (up.find(tabela) == std::string::npos) continue;
            if (up.find("UPDATE") != std::string::npos || up.find("INSERT") != std::string::npos ||
                up.find("DELETE") != std::string::npos)
                out.push_back(s.sql);
        }
        return out;
    }
};

}  // namespace payables::testing
