#pragma once
// The payment-modality screen over a title's modality rows, as the detail
// opens it: the title list on the title, the rows read with the detail's
// query, its checks before a post attached, the screen shown modally.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/GlobalDialogs.h"
#include "payables/modality/ControlesModalidade.h"
#include "payables/RegrasTituloModalidade.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/tests/ListFixture.h"
#include "platform/db/TUpdateSQL.h"

namespace payables::testing {

using Tela = TF_Titulo_Pagar_Detalhe_Modalidade;

class ModalityScreenFixture : public ListFixture {
protected:
    void SetUp() override {
        // clang-format off
        for (const auto& [codigo, nome] : std::vector<std::pair<int, const char*>>{
                 {1, "BANCO DO BRASIL"}, {33, "SANTANDER"}, {41, "BANRISUL"}, {237, "BRADESCO"},
                 {341, "ITAU"}, {356, "REAL"}, {399, "HSBC"}, {409, "UNIBANCO"}, {745, "CITIBANK"},
                 {422, "SAFRA"}, {637, "SOFISA"}, {756, "SICOOB"}})
            // clang-format on
            banco(codigo, nome, "CNAB 240");
        Titulo t;
        t.valor = 120;
        titulo_ = titulo(t);
        cria();
        abreComoABaixa(1, titulo_);
        // The lookups of the screen use the library's lookup dialog.
        framework::CriaDialogosGlobais();
        tela = ui::Create<Tela>(&ui::Application(), "F_Titulo_Pagar_Detalhe_Modalidade");
    }
    void TearDown() override {
        if (tela) tela->Free();
        framework::LiberaDialogosGlobais();
    }

    void banco(int codigo, const std::string& nome, const Value& leiaute, const Value& remessa = Value("PAGFOR")) {
        run("DELETE FROM TORVO_FIN.BANCO WHERE CODIGO_BANCO = :C", {{"C", {}, Value(codigo)}});
        run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO) "
            "VALUES (:C, :N, :L, :R)",
            {{"C", {}, Value(codigo)}, {"N", {}, Value(nome)}, {"L", {}, leiaute}, {"R", {}, remessa}});
    }
    // A stored row of the title with the given columns.
    std::int64_t linha(const std::vector<std::pair<std::string, Value>>& colunas) {
        const std::int64_t id = ++ids_;
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "VALOR) VALUES (:I, :T, 10)",
            {{"I", {}, Value(id)}, {"T", {}, Value(titulo_)}});
        for (const auto& [coluna, valor] : colunas)
            run("UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET " + coluna +
                    " = :V WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                {{"V", {}, valor}, {"I", {}, Value(id)}});
        return id;
    }
    // The detail's query over the title's rows, on its last row; a post
    // runs the record's checks.
    db::TQuery& abre() {
        q_.Close();
        q_.SQL().Clear();
        q_.SetDatabaseName("Data_Base");
        for (const auto& l : SqlTituloModalidade()) q_.SQL().Add(l);
        q_.SetCachedUpdates(true);
        upd_.ModifySQL().Clear();
        upd_.ModifySQL().Add(
            "UPDATE TORVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_MODALIDADE = :CODIGO_BANCO_MODALIDADE, "
            "MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE = :DESCRICAO_MODALIDADE, "
            "CODIGO_COMPENSACAO = :CODIGO_COMPENSACAO, TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX "
            "WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
        q_.SetUpdateObject(&upd_);
        q_.BeforePost = [](db::TDataSet* d) {
            AmbienteModalidade a;
            a.ValorLiquido = a.Valor = a.ValorAberto = a.ValorAtualizado = 120;
            AntesDeGravarModalidade(*d, a);
        };
        q_.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(titulo_);
        q_.Open();
        q_.Last();
        return q_;
    }
    // The screen shown on the stored row (or a new one), the script run in it.
    void mostra(bool novo, const std::function<void(Tela&)>& passos) {
        if (!q_.Active()) abre();
        script.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::TForm&) {
            passos(*tela);
            // What the steps left unsaved is dropped.
            if (q_.State() != db::dsBrowse) q_.Cancel();
            tela->Close();
        });
        if (novo)
            tela->NovoRegistro(q_);
        else
            tela->AlteraRegistro(q_);
    }
    std::string campo(const std::string& nome) {
        const db::TField* f = q_.FieldByName(nome);
        return f->IsNull() ? "<null>" : f->AsString();
    }
    // The bank pages visible now.
    std::vector<std::string> paginasVisiveis() {
        std::vector<std::string> out;
        for (const PaginaBanco& p : PaginasBanco())
            if (tela->C<ui::TTabSheet>(p.Pagina).TabVisible()) out.push_back(p.Pagina);
        return out;
    }
    // The title list's current title with the given values.
    void tituloCom(const std::string& coluna, const Value& v) {
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET " + coluna + " = :V WHERE SEQUENCIAL_TITULO_PAGAR = :T",
            {{"V", {}, v}, {"T", {}, Value(titulo_)}});
        abreComoABaixa(1, titulo_);
    }

    Tela* tela = nullptr;
    std::int64_t titulo_ = 0;
    std::int64_t ids_ = 0;
    db::TQuery q_;
    db::TUpdateSQL upd_;
};

}  // namespace payables::testing
