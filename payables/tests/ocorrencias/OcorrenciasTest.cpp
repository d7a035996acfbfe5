/*
 * Exercises the rules for occurrences on titles to pay by calling them directly, without opening a
 * screen: what complement a type asks for, whether the user may record it, and whether a recorded
 * occurrence may be deleted. The fixture's helpers insert types, denials and occurrences for the
 * checks that read the database. A refusal is a dialog followed by ui::EAbort, so the expected
 * dialog is queued before the call. A check called without an EXPECT asserts permission, since an
 * escaping exception fails the test.
 */
#include <gtest/gtest.h>

#include "payables/OcorrenciaTituloPagar.h"
#include "payables/tests/PayablesFixture.h"
#include "platform/ui/StdCtrls.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// The title number and bank number passed in are distinct, so each row proves which one was taken:
// field "U" gives "NF-1", "R" gives "BANCO-9" and "G" gives just ".". A complement of 0 or null
// overrides kind and field, recording "." and disabling the edit.
TEST(RegraComplemento, WhatEachTypeDoesToTheComplement) {
    struct Caso {
        Value complemento;
        const char* tipo;
        const char* campo;
        const char* mascara;
        // nullopt means the rule proposes no value, which the comparison keeps apart from an empty
        // string.
        std::optional<std::string> gravado;
        std::optional<std::string> texto;
        bool habilitado;
        ui::TColor cor;
    } casos[] = {
        {Value(0), "D", "U", "", ".", std::nullopt, false, ui::clMenu},
        {Value(), "C", "U", "", ".", std::nullopt, false, ui::clMenu},
        {Value(1), "D", "", "!99/99/0000;0;", std::nullopt, std::nullopt, true, ui::clWindow},
        {Value(1), "C", "U", "", std::nullopt, "NF-1", true, ui::clWindow},
        {Value(1), "C", "R", "", std::nullopt, "BANCO-9", true, ui::clWindow},
        {Value(1), "C", "G", "", std::nullopt, ".", false, ui::clBtnFace},
        {Value(1), "V", "", "", ".", std::nullopt, false, ui::clWindow},
        {Value(1), "U", "U", "", std::nullopt, std::nullopt, true, ui::clWindow},
    };
    for (const Caso& c : casos) {
        // The trace leaves out the complement value, so the two "CU" rows print alike; the
        // expected colour tells them apart.
        SCOPED_TRACE(std::string(c.tipo) + c.campo);
        TipoOcorrencia t;
        t.complemento = c.complemento;
        t.tipoComplemento = c.tipo;
        t.campoModificacao = c.campo;
        const EstadoComplemento e = RegraComplemento(t, "NF-1", "BANCO-9");
        EXPECT_EQ(e.mascara, c.mascara);
        EXPECT_EQ(e.complemento, c.gravado);
        EXPECT_EQ(e.textoEdit, c.texto);
        EXPECT_EQ(e.habilitado, c.habilitado);
        EXPECT_EQ(e.cor, c.cor);
    }
    // A date typed under the mask of kind "D" is stored without its slashes.
    TipoOcorrencia d;
    d.complemento = Value(1);
    d.tipoComplemento = "D";
    ui::TMaskEdit edit;
    edit.SetEditMask(RegraComplemento(d, "", "").mascara);
    edit.SetText("15/03/2024");
    EXPECT_EQ(edit.Text(), "15032024");
}

class Ocorrencias : public PayablesFixture {
protected:
    // Kind and field are fixed at 'C' and 'U'. With complemento at 1 the type demands a
    // complement, and atualiza at 1 puts its occurrences under the newest-first delete rule.
    void tipo(int id, const std::string& descricao, int atualiza, int complemento = 1) {
        run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, "
            "CAMPO_MODIFICACAO, COMPLEMENTO, ATUALIZA_TITULO) VALUES (:I, :D, 'C', 'U', :C, :A)",
            {{"I", {}, Value(id)},
             {"D", {}, Value(descricao)},
             {"C", {}, Value(complemento)},
             {"A", {}, Value(atualiza)}});
    }
    // Permission is the default: a type is refused to ANA when a row exists here, and allowed when
    // there is none.
    void nega(int id) {
        run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR_NEGADA (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (:I, 'ANA')",
            {{"I", {}, Value(id)}});
    }
    // Inserts the row and returns the matching record for the delete check. Dividing by 24.0 keeps
    // the fraction of the day, so hour 12 becomes 0.5; integer division would put every hour below
    // 24 at midnight.
    OcorrenciaExcluida ocorrencia(int id, int tipo_, std::int64_t titulo, int hora) {
        const DateTime criacao(Hoje().days() + hora / 24.0);
        run("INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, DATA_CRIACAO) VALUES (:I, :T, :K, :D, 'ANA', '.', :C)",
            {{"I", {}, Value(id)},
             {"T", {}, Value(tipo_)},
             {"K", {}, Value(titulo)},
             {"D", platform::DataType::DateTime, Value(Hoje())},
             {"C", platform::DataType::DateTime, Value(criacao)}});
        // The same creation time goes into the row and the record, because the newest-first check
        // compares occurrences by it.
        OcorrenciaExcluida o;
        o.idOcorrenciaPagar = Value(tipo_);
        o.sequencialTituloPagar = Value(titulo);
        o.dataCriacao = Value(criacao);
        return o;
    }
    void apaga(int id) {
        run("DELETE FROM TORVO_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :I", {{"I", {}, Value(id)}});
    }
};

TEST_F(Ocorrencias, ATypeTheUserMayNotUseIsRefusedWithItsNameQuoted) {
    tipo(1, "PRORROGACAO", 0);
    nega(1);
    // Compared whole below, so spelling and the double space must match the message exactly.
    const std::string texto =
        "Operação não permitida! Usuário: \"ANA\", não tem permissão na oocorrencia a pagar: \"PRORROGACAO\".  Por "
        "favor, verifique!";
    script.Expect(DialogKind::Error, texto);
    EXPECT_THROW(VerificaOcorrenciaAntesGravar(Value(1), Value("X")), ui::EAbort);
    EXPECT_EQ(script.Shown().back().text, texto);
    // An allowed type still needs its complement.
    tipo(2, "AVISO", 0);
    // Null and empty string both count as a missing complement, while the "." used further down
    // counts as given.
    for (const Value& vazio : {Value(), Value("")}) {
        script.Expect(DialogKind::Warning, "Por Favor informe o Complemento!");
        EXPECT_THROW(VerificaOcorrenciaAntesGravar(Value(2), vazio), ui::EAbort);
    }
    VerificaOcorrenciaAntesGravar(Value(2), Value("."));
    ASSERT_TRUE(LeTipoOcorrencia(Value(1)).has_value());
    EXPECT_EQ(LeTipoOcorrencia(Value(1))->permissao, 0);
    EXPECT_FALSE(LeTipoOcorrencia(Value(99)).has_value());
}

// Two checks run in a fixed order: the employee's right first, then the denial of the type. The
// third case fails both and must show the employee message. A user with no employee row is treated
// like one whose right is 0.
TEST_F(Ocorrencias, TheRightToDelete) {
    tipo(1, "AVISO", 0);
    tipo(2, "NEGADO", 0);
    nega(2);
    struct Caso {
        bool funcionario;
        Value permite;
        int tipo_;
        const char* recusa;  // nullptr: allowed
    } casos[] = {
        {false, Value(), 1, "Usuário não possui permissão para excluir a Ocorrência !"},
        {true, Value(0), 1, "Usuário não possui permissão para excluir a Ocorrência !"},
        {true, Value(0), 2, "Usuário não possui permissão para excluir a Ocorrência !"},
        {true, Value(1), 2,
         "Operação não permitida! Usuário: \"ANA\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"},
        {true, Value(1), 1, nullptr},
    };
    for (const Caso& c : casos) {
        // Clearing the table first gives the opening case no employee at all and the others a
        // single row.
        run("DELETE FROM TORVO_RH.FUNCIONARIO");
        if (c.funcionario)
            run("INSERT INTO TORVO_RH.FUNCIONARIO (USERNAME, PERMITE_EXCLUIR_OCORRENCIA) VALUES ('ANA', :P)",
                {{"P", {}, c.permite}});
        if (c.recusa) {
            // rfind with position 0 is a "starts with" test. The type refusal also contains
            // "Usuário", but further in, so it maps to Error.
            script.Expect(std::string(c.recusa).rfind("Usuário", 0) == 0 ? DialogKind::Information : DialogKind::Error,
                          c.recusa);
            EXPECT_THROW(VerificaPermissaoExcluirOcorrencia(Value(c.tipo_)), ui::EAbort);
        } else {
            VerificaPermissaoExcluirOcorrencia(Value(c.tipo_));
        }
        // Checked per case, before the next one queues its own dialog.
        EXPECT_EQ(script.Verify(), "");
    }
}

TEST_F(Ocorrencias, LogisticsAndFixedDayOccurrencesStay) {
    OcorrenciaExcluida o;
    o.idOcorrenciaLogistica = Value(42);
    script.Expect(DialogKind::Information,
                  "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (42). Por favor, efetue a "
                  "exclusão pela tela de Ocorrência de Logística.");
    EXPECT_THROW(VerificaOcorrenciaLogistica(o), ui::EAbort);
    o.idOcorrenciaLogistica = Value();
    VerificaOcorrenciaLogistica(o);

    // A type that does not update the title, so the newest-first rule cannot be what refuses here.
    tipo(1, "AVISO", 0);
    o.idOcorrenciaPagar = Value(1);
    o.sequencialNotaEntrada = Value(5);
    o.origem = "A";
    o.observacao = "(CVF) vencimento ajustado";
    script.Expect(DialogKind::Error, "Operação não Permitida. A Ocorrência foi gerada automaticamente");
    EXPECT_THROW(VerificaExclusaoOcorrencia(o), ui::EAbort);
    // Without the invoice, of another origin or another remark it may go.
    for (auto muda : std::vector<std::function<void(OcorrenciaExcluida&)>>{
             [](OcorrenciaExcluida& x) { x.sequencialNotaEntrada = Value(); },
             [](OcorrenciaExcluida& x) { x.origem = "M"; },
             [](OcorrenciaExcluida& x) { x.observacao = "(CV) outra"; }}) {
        // Each change is made to a fresh copy, so one condition is broken at a time; "(CV)" shows
        // that a similar remark is not enough.
        OcorrenciaExcluida x = o;
        muda(x);
        VerificaExclusaoOcorrencia(x);
    }
}

// The 10:00 occurrence is refused while the 11:00 one of the same title exists. The 09:00 one
// passes despite both, because its type does not update the title.
TEST_F(Ocorrencias, UpdatingOccurrencesAreDeletedNewestFirstOthersInAnyOrder) {
    tipo(1, "PRORROGA", 1);
    tipo(2, "AVISO", 0);
    const std::int64_t k = titulo(Titulo{});
    const OcorrenciaExcluida dez = ocorrencia(1, 1, k, 10);
    const OcorrenciaExcluida onze = ocorrencia(2, 1, k, 11);
    const OcorrenciaExcluida aviso = ocorrencia(3, 2, k, 9);
    script.Expect(DialogKind::Error, "Exclusão Não Permitida! As instruções que estão configuradas para atualizar");
    EXPECT_THROW(VerificaExclusaoOcorrencia(dez), ui::EAbort);
    VerificaExclusaoOcorrencia(aviso);
    VerificaExclusaoOcorrencia(onze);
    // With the 11:00 row gone, 10:00 is the newest updating occurrence and the same record now
    // passes.
    apaga(2);
    VerificaExclusaoOcorrencia(dez);
    // Another title's occurrences do not count.
    Titulo t2;
    t2.numero = "NF-2";
    const std::int64_t outro = titulo(t2);
    // Created at 12:00 with an updating type, so it would block the 10:00 one if the check ignored
    // the title.
    ocorrencia(4, 1, outro, 12);
    VerificaExclusaoOcorrencia(dez);
}

}  // namespace
}  // namespace payables::testing
