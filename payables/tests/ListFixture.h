#pragma once
// The title list created as the settlement and the tests create it, with
// helpers to read what it lists and which criteria its SQL has on.
#include <algorithm>
#include <string>
#include <vector>

#include "core/SharedDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/tests/PayablesFixture.h"

namespace payables::testing {

class ListFixture : public PayablesFixture {
protected:
    void cria() {
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ui::Application(), "F_Titulo_Pagar");
        lista = F_Titulo_Pagar;
    }
    ~ListFixture() override {
        if (F_Titulo_Pagar) F_Titulo_Pagar->Free();
    }
    // The keys listed, in the list's order.
    std::vector<std::int64_t> chaves() {
        std::vector<std::int64_t> out;
        auto& q = lista->Q_TituloPagar;
        if (!q.Active()) return out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
        q.First();
        return out;
    }
    // The criteria blocks switched on in the SQL, in the order of the text.
    std::vector<std::string> blocosLigados() {
        std::vector<std::string> out;
        const std::string sql = lista->Q_TituloPagar.SQL().Text();
        for (std::size_t at = sql.find("/*CRITERIO-"); at != std::string::npos; at = sql.find("/*CRITERIO-", at + 1)) {
            const std::size_t fim = sql.find("(I)*/", at);
            const std::size_t proximo = sql.find("*/", at);
            if (fim != std::string::npos && fim + 3 == proximo) out.push_back(sql.substr(at + 11, fim - at - 11));
        }
        return out;
    }
    // The line of a block as the SQL has it now.
    std::string linha(const std::string& bloco) {
        const auto& sql = lista->Q_TituloPagar.SQL();
        for (int i = 0; i < sql.Count(); ++i)
            if (sql[i].find("CRITERIO-" + bloco + "(") != std::string::npos) return sql[i];
        return {};
    }
    // The settlement's way: closed, its parameters set, opened.
    void abreComoABaixa(std::int64_t empresa, std::int64_t chave) {
        auto& q = lista->Q_TituloPagar;
        q.Close();
        q.ParamByName("EMPRESA").SetAsInteger(empresa);
        q.ParamByName("USUARIO").SetAsString(core::UsuarioBancoDados());
        q.ParamByName("CHAVE").SetAsInteger(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString("S");
        q.Open();
    }
    // The status boxes, then a search.
    void pesquisa(bool abertos, bool liquidados, bool vencidos, int campo = 0, const std::string& operador = "",
                  const std::string& texto = "") {
        lista->CheckBox1->SetChecked(abertos);
        lista->CheckBox2->SetChecked(liquidados);
        lista->CheckBox3->SetChecked(vencidos);
        lista->ComboBox1->SetItemIndex(campo);
        lista->ComboBox1Change(lista->ComboBox1);
        if (!operador.empty()) lista->ComboBox2->SetText(operador);
        lista->Word_Search->SetText(texto);
        lista->UserClick("B_Pesquisa");
    }
    // The value the search parameter of a field holds.
    Value parametro(const std::string& nome) { return lista->Q_TituloPagar.ParamByName(nome).Value(); }

    TF_Titulo_Pagar* lista = nullptr;
};

}  // namespace payables::testing
