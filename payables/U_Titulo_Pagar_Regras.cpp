// The record rules of the title list's query: they run whichever screen
// inserts, edits, saves or deletes its current row. A refusal shows its
// message and ends the operation with the silent abort; the row keeps the
// user's entries.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/Consultas.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/base/ConversionMessages.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

using Parametro = ParametroConsulta;

db::ResultSet consulta(const std::string& sql, std::initializer_list<Parametro> parametros) {
    return Consulta(sql, parametros);
}

Value primeiro(const std::string& sql, std::initializer_list<Parametro> parametros) {
    return PrimeiroValor(sql, parametros);
}

// The callers depend on this not returning: what follows a refusal assumes that its check has
// passed. For instance, the contract lookup in the save checks runs only once a contract number is
// known to be there.
[[noreturn]] void recusa(const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

// A null control, or one that cannot take the focus, is passed over, so the abort that follows in
// the save checks is still reached.
void focaSePuder(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The insert defaults and the species check both compare the user in this trimmed, upper-case
// form, so a species offered on insert is judged by the same name on save.
std::string usuarioMaiusculo() { return platform::utf8::upperLatin(core::Trim(core::UsuarioBancoDados())); }

// The variant conversion a text that is no integer fails with.
std::int64_t inteiroDe(const std::string& texto) {
    const std::string t = core::Trim(texto);
    // Counts the characters stoll consumed, since it stops quietly at the first one it cannot
    // read. "12a" gives 12 with two characters used out of three, and is therefore rejected below.
    std::size_t usado = 0;
    long long v = 0;
    try {
        v = std::stoll(t, &usado);
    } catch (...) {
        // Non-numeric text and numbers beyond the 64-bit range both land here. Zero characters
        // used sends them to the same error as a partly read text.
        usado = 0;
    }
    if (t.empty() || usado != t.size()) throw std::runtime_error(platform::notAnIntegerMessage(texto));
    return v;
}

double hoje() { return std::floor(core::AgoraLocal().days()); }

// Whole values print without decimals, so 30.0 reads "30" in the message; others keep at most two
// decimals.
std::string numeroSimples(double v) {
    return v == std::floor(v) ? std::to_string(static_cast<long long>(v)) : platform::FormatFloat("0.##", v);
}

}  // namespace

// ---- insert defaults ----

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::TDataSet* DataSet) {
    db::TDataSet& t = *DataSet;
    // The key is drawn at insert, not at save, because the save checks already run queries with
    // it.
    t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_TITULO_PAGAR"));
    const Value escolhida = Combo_Empresa->KeyValue();
    // A company chosen in the list's combo wins; null or 0 there means no choice and falls back to
    // the current company.
    const Value empresa = !escolhida.isNull() && escolhida.asDouble() != 0 ? escolhida : core::EmpresaAtual();
    t.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
    t.FieldByName("RAZAO_SOCIAL_EMPRESA")
        ->SetAsString(core::BuscaValor("TORVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa).toString());
    const Value atual = core::EmpresaAtual();
    // The collection company is looked up under the current company, not under the one chosen in
    // the combo, so the two can differ. Without a configured value the current company itself is
    // used.
    Value local = core::BuscaValor("TORVO_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "CODIGO_EMPRESA", atual);
    if (local.isNull()) local = atual;
    t.FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(local);
    t.FieldByName("RAZAO_SOCIAL_LOCAL")
        ->SetAsString(core::BuscaValor("TORVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", local).toString());
    t.FieldByName("CODIGO_USUARIO")->SetAsFloat(static_cast<double>(core::CodigoUsuarioBancoDados()));
    t.FieldByName("ORIGEM")->SetAsString("D");
    t.FieldByName("USUARIO_CRIACAO")->SetAsString(core::UsuarioBancoDados());
    t.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("00");
    for (const char* f : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                          "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        t.FieldByName(f)->SetAsFloat(0);
    t.FieldByName("TIPO_DESCONTO")->SetAsString("P");
    t.FieldByName("DESC_TIPO_DESCONTO")->SetAsString("%");
    // "DUP", else "TIT", else any other, each only when the user may use it.
    const std::string permitida =
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM TORVO_FIN.ESPECIE_TITULO E "
        "WHERE EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO U "
        "WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO) ";
    // Declared outside the loop because its last result decides whether the wider search below is
    // needed.
    db::ResultSet especie;
    for (const char* codigo : {"DUP", "TIT"}) {
        // Each pass replaces the previous result and the loop stops at the first hit, so "TIT" is
        // queried only when the user has no right to "DUP".
        especie = consulta(permitida + "AND E.CODIGO_ESPECIE = :CODIGO",
                           {{"USUARIO", Value(usuarioMaiusculo())}, {"CODIGO", Value(codigo)}});
        if (!especie.rows.empty()) break;
    }
    if (especie.rows.empty())
        especie =
            consulta(permitida + "ORDER BY E.SEQUENCIAL_ESPECIE_TITULO", {{"USUARIO", Value(usuarioMaiusculo())}});
    // With no permitted species the insert still goes ahead, with key 0 and an empty code; it is
    // the save that refuses, not the insert. In a row from the query, column 0 is the key and
    // column 1 the code.
    const Value chaveEspecie = especie.rows.empty() ? Value(0.0) : especie.rows[0][0];
    const Value codigoEspecie = especie.rows.empty() ? Value("") : especie.rows[0][1];
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(chaveEspecie);
    t.FieldByName("CODIGO_ESPECIE")->SetValue(codigoEspecie);
    t.FieldByName("DESCRICAO_ESPECIE_TITULO")
        ->SetAsString(
            core::BuscaValor("TORVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", codigoEspecie).toString());
    // The index comes from the title's own company, which may be the one picked in the combo.
    const Value indice = core::BuscaValor("TORVO_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", empresa);
    t.FieldByName("CODIGO_INDICE")->SetValue(indice);
    t.FieldByName("DESCRICAO_INDICE")
        ->SetAsString(core::BuscaValor("TORVO_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", indice).toString());
    // These amounts borrow the display format of VALOR, so a change to that format reaches them on
    // the next insert.
    const std::string formato = t.FieldByName("VALOR")->DisplayFormat();
    for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        t.FieldByName(f)->SetDisplayFormat(formato);
    t.FieldByName("DATA_EMISSAO")->SetAsDateTime(DateTime(hoje()));
}

// ---- edit refresh ----

void TF_Titulo_Pagar::opcoesDeOrigem() {
    // Run after an edit starts and after a save, because the allowed origins depend on the current
    // row. The group has two possible lengths, which shift its last two entries: with eight items
    // they are indexes 6 and 7, otherwise 5 and 6.
    TCustomRadioGroup* rg = F_Titulo_Pagar_Detalhe->RG_Origem;
    const bool oito = rg->Items().Count() == 8;
    if (Q_TituloPagar.FieldByName("ORIGEM")->AsString() != "O")
        rg->SetItemEnabled(oito ? 6 : 5, false);
    else
        rg->SetEnabled(false);
    // The last entry is disabled whatever the row's origin, while the one before it is disabled
    // singly only when the origin is not "O"; for "O" the whole group is locked instead.
    rg->SetItemEnabled(oito ? 7 : 6, false);
    rg->SetItemEnabled(2, F_Titulo_Pagar_Detalhe->AdiantamentoFornecedorDetalhe);
    F_Titulo_Pagar_Detalhe->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::TDataSet* DataSet) {
    db::TDataSet& t = *DataSet;
    t.FieldByName("VALOR_LIQUIDO")->SetDisplayFormat("##,###,##0.00");
    opcoesDeOrigem();
    // Approval status and due date are read again from the table, since the list's row may be
    // older than what is stored there. The DECODE has no default, so a status outside its four
    // codes gives a null description.
    db::ResultSet rs = consulta(
        "SELECT SITUACAO_APROVACAO, DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', "
        "'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // A row not found in the table keeps the values it has.
    if (rs.rows.empty()) return;
    t.FieldByName("SITUACAO_APROVACAO")->SetValue(rs.rows[0][0]);
    t.FieldByName("SITUACAO")->SetValue(rs.rows[0][1]);
    db::TField* venc = t.FieldByName("DATA_VENCIMENTO");
    // Written only when the texts differ, so an unchanged due date is not assigned again.
    if (venc->Value().toString() != rs.rows[0][2].toString()) venc->SetValue(rs.rows[0][2]);
}

// ---- save checks ----

bool TF_Titulo_Pagar::habilitarDataEmissao(db::TDataSet* dataSet) {
    // The issue date rule concerns new titles only; an edited title, like a null dataset, gets
    // false here and so passes verificaDataEmissao unchecked.
    if (!dataSet || dataSet->State() != db::dsInsert) return false;
    const std::string origem = dataSet->FieldByName("ORIGEM")->AsString();
    if (origem.empty() || origem[0] != 'D') return false;
    const Value n =
        core::BuscaValor("TORVO_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", Value("p$dias_emissao_titulo_avulso"));
    // The number of days is cut to 16 bits, as it is in verificaDataEmissao, so both must be
    // changed together. Zero or a negative number turns the rule off.
    return static_cast<std::int16_t>(n.asInt()) > 0;
}

bool TF_Titulo_Pagar::verificaDataEmissao(db::TDataSet& t) {
    // True here means that the rule does not apply, not that the date was examined.
    if (!habilitarDataEmissao(&t)) return true;
    const Value n =
        core::BuscaValor("TORVO_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", Value("p$dias_emissao_titulo_avulso"));
    const double dias = static_cast<std::int16_t>(n.asInt());
    // Both ends of the window are allowed. With 5 days and today at 45000, the issue dates 44995
    // to 45000 pass, while 44994 and 45001 are refused.
    const double hj = hoje(), inicio = hj - dias;
    const double emissao = std::floor(t.FieldByName("DATA_EMISSAO")->AsDateTime().days());
    if (!t.FieldByName("DATA_EMISSAO")->IsNull() && emissao <= hj && emissao >= inicio) {
        // An accepted date is locked on the detail screen, even if the save is stopped later by
        // another step.
        F_Titulo_Pagar_Detalhe->DBDateEdit1->SetEnabled(false);
        F_Titulo_Pagar_Detalhe->DBDateEdit1->SetColor(clBtnFace);
        return true;
    }
    Application().MessageBox("Data de Emissão não permitida!\r Informe uma data entre " +
                                 DateTime(inicio).toDateString() + " e " + DateTime(hj).toDateString(),
                             "Atenção", MB_OK | MB_ICONWARNING);
    return false;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::TDataSet* DataSet) { verificacoesAntesDeGravar(*DataSet); }

// The steps run in order and stop at the first refusal. Several write fields on the way, so a
// refused save can leave those changes in the row. Step 3 must stay ahead of step 12, which checks
// the species key it sets.
void TF_Titulo_Pagar::verificacoesAntesDeGravar(db::TDataSet& t) {
    auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
    auto vazio = [&](const char* nome) { return core::Trim(campo(nome)->AsString()).empty(); };
    const Value chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    // 1.
    if (vazio("MODALIDADE_PAGAMENTO")) campo("MODALIDADE_PAGAMENTO")->SetAsString("00");
    // 2.
    if (vazio("RAZAO_SOCIAL_FORNECEDOR")) recusa("Fornecedor inexistente ou inativo!", mtError);
    // 3. A code of no species leaves the key 0, which the species check below refuses.
    const Value especie = core::BuscaValor("TORVO_FIN.ESPECIE_TITULO", "sequencial_especie_titulo", "Codigo_especie",
                                           campo("CODIGO_ESPECIE")->Value());
    // The key is derived afresh from the typed code on every save, so whatever key the row held
    // before is overwritten.
    campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsFloat(especie.asDouble());
    // 4.
    campo("FAVORECIDO")
        ->SetValue(primeiro("SELECT SUBSTR(TORVO_FIN.DESCRICAO_TITULO(:K), 1, 40) FROM DUAL", {{"K", chave}}));
    // 5.
    if (campo("ORIGEM")->AsString() == "C") {
        // For origin "C" the document field must hold the enrolment number. Text that is not an
        // integer ends here with the conversion error, before the enrolment is looked up.
        const std::int64_t matricula = inteiroDe(campo("DOCUMENTO")->AsString());
        // The enrolment reaches its company through series and course. No row therefore covers
        // both an unknown enrolment and one from another company, and a null contracting person is
        // refused with the same message.
        db::ResultSet m = consulta(
            "SELECT M.ID_PESSOA_CONTRATANTE FROM TORVO_ACAD.MATRICULA M "
            "JOIN TORVO_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN TORVO_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO "
            "WHERE M.ID_MATRICULA = :M AND C.CODIGO_EMPRESA = :E",
            {{"M", Value(matricula)}, {"E", campo("CODIGO_EMPRESA")->Value()}});
        if (m.rows.empty() || m.rows[0][0].isNull())
            recusa("A matrícula informada não pertence a mesma empresa do título!", mtError);
    }
    // 6.
    db::TQuery& custo = F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar;
    // The due date limit is tested only when the cost query is open and has rows; otherwise the
    // term is not checked.
    if (custo.Active() && custo.RecordCount() > 0) {
        const double dias = core::BuscaValor("TORVO_FIN.PARAMETROS", "dias_vencimento_futuro_pagar", "CODIGO_EMPRESA",
                                             campo("CODIGO_EMPRESA_LOCAL")->Value())
                                .asDouble();
        const double prazo = std::floor(campo("DATA_VENCIMENTO")->AsDateTime().days()) -
                             std::floor(campo("DATA_EMISSAO")->AsDateTime().days());
        // The limit itself is allowed: with 30 days, a term of 30 passes and 31 is refused. A
        // limit of 0 switches the test off.
        if (dias > 0 && dias < prazo)
            recusa("Data vencimento maior que " + numeroSimples(dias) + " dias!", mtInformation);
    }
    // 7.
    db::ResultSet f = consulta("SELECT SITUACAO, ID_ENTIDADE FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                               {{"F", campo("CODIGO_FORNECEDOR")->Value()}});
    // A supplier code with no row skips both tests, and a supplier without an entity skips the
    // second one.
    if (!f.rows.empty()) {
        if (f.rows[0][0].toString() == "I") recusa("ATENÇÃO: Este fornecedor está inativo !", mtError);
        if (!f.rows[0][1].isNull() && core::EntidadeAtiva(f.rows[0][1].asDouble()) == 0)
            recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   mtError);
    }
    // 8.
    if (campo("ORIGEM")->AsString() == "T" && campo("CONTRATO_CAMBIO")->AsFloat() == 0 &&
        campo("ID_CONTRATO_CAMBIO")->AsFloat() == 0) {
        // Reached only when neither exchange contract field is filled; either of them replaces the
        // ordinary contract.
        if (campo("ID_CONTRATO")->AsFloat() == 0) recusa("É necessário informar o contrato !", mtWarning);
        // A contract without a supplier is accepted for any supplier, but its type must still be
        // one of the three listed.
        const Value existe = primeiro(
            "SELECT COUNT(*) FROM TORVO_FIN.CONTRATO C JOIN TORVO_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO "
            "WHERE C.ID_CONTRATO = :C AND TC.TIPO IN ('FO', 'DP', 'CG') "
            "AND (C.CODIGO_FORNECEDOR = :F OR C.CODIGO_FORNECEDOR IS NULL)",
            {{"C", campo("ID_CONTRATO")->Value()}, {"F", campo("CODIGO_FORNECEDOR")->Value()}});
        if (existe.asInt() == 0) recusa("Este contrato não pertence a este fornecedor !", mtWarning);
    }
    // 9.
    const double abatimento =
        primeiro(
            "SELECT NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0) FROM TORVO_FIN.HISTORICO_OCORRENCIA H "
            "JOIN TORVO_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR "
            "WHERE H.SEQUENCIAL_TITULO_PAGAR = :K AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' "
            "AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1",
            {{"K", chave}})
            .asDouble();
    // The rebate follows the occurrence history, not the user's entry: occurrences of 10 and 5
    // make it 15, and with none it returns to 0. The comparison avoids writing a field that
    // already agrees.
    if (campo("ABATIMENTO")->AsFloat() != abatimento) campo("ABATIMENTO")->SetAsFloat(abatimento);
    // 10.
    auto permitida = [](const Value& empresa) {
        // The query passes no user, so it counts on EMPRESAS_PERMITIDAS listing only what the
        // current one may use. The title's company and the collection company are tested
        // separately.
        return primeiro("SELECT COUNT(*) FROM TORVO.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}})
                   .asInt() > 0;
    };
    if (!permitida(campo("CODIGO_EMPRESA")->Value())) recusa("Empresa não permitida para este usuário! ", mtError);
    if (!permitida(campo("CODIGO_EMPRESA_LOCAL")->Value()))
        recusa("Local de Cobrança não permitido para este usuário! ", mtError);
    // 11.
    if (campo("DESCONTO")->AsFloat() != 0 && campo("DATA_DESCONTO")->IsNull()) {
        MessageDlg(
            "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
            "verifique!",
            mtError, mbOK);
        // The focus has to move between the message and the abort, which is why this refusal and
        // the species one do not go through recusa.
        focaSePuder(F_Titulo_Pagar_Detalhe->DBDateEdit4);
        Abort();
    }
    // 12.
    if (primeiro("SELECT COUNT(*) FROM TORVO_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = :S AND USUARIO = :U",
                 {{"S", campo("SEQUENCIAL_ESPECIE_TITULO")->Value()}, {"U", Value(usuarioMaiusculo())}})
            .asInt() == 0) {
        MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError, mbOK);
        focaSePuder(F_Titulo_Pagar_Detalhe->DBEdit15);
        Abort();
    }
    // 13.
    campo("TIPO_DESCONTO")->SetAsString(campo("DESC_TIPO_DESCONTO")->AsString() == "%" ? "P" : "V");
    // 14.
    if (!verificaDataEmissao(t)) Abort();
    // 15.
    const Value favorecido = campo("CODIGO_FAVORECIDO")->Value();
    // Null, zero and negative all mean no payee, and the account is cleared so that none remains
    // from an earlier payee. This and the later returns leave the whole routine, so a check meant
    // for every title belongs above this step.
    if (favorecido.isNull() || favorecido.asDouble() <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
        return;
    }
    // MIN settles the case of several accounts between the supplier and the payee: of 12 and 15 it
    // takes 12. With no account it yields null and the field is emptied.
    campo("ID_CONTA_CORRENTE_ENTIDADE")
        ->SetValue(primeiro(
            "SELECT MIN(C.ID_CONTA_CORRENTE_ENTIDADE) FROM TORVO_FIN.CONTA_CORRENTE_ENTIDADE C "
            "WHERE C.ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F) "
            "AND C.ID_ENTIDADE_FAVORECIDO = (SELECT ID_ENTIDADE FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :P)",
            {{"F", campo("CODIGO_FORNECEDOR")->Value()}, {"P", favorecido}}));
    // An insert has no stored payee to compare with.
    if (t.State() != db::dsEdit) return;
    // The stored row is needed because the dataset already holds the new payee.
    db::ResultSet gravado = consulta(
        "SELECT CODIGO_FAVORECIDO, SITUACAO_APROVACAO FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", chave}});
    if (gravado.rows.empty()) return;
    const Value antes = gravado.rows[0][0];
    // Going from no payee to one counts as a change. Numbers are compared, so saving an approved
    // title with the same payee passes, and a status other than "A" does not block the change.
    if ((antes.isNull() || antes.asDouble() != favorecido.asDouble()) && gravado.rows[0][1].toString() == "A")
        recusa(
            "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
            "aprovação!",
            mtError);
}

// ---- follow-up ----

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::TDataSet*) {
    F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
    // With replication on, a saved title's company may no longer be changed on the detail screen,
    // so both the field and its button are locked.
    if (core::LeConfiguracao("utiliza_replicacao_dados").asInt() == 1 &&
        !Q_TituloPagar.FieldByName("CODIGO_EMPRESA")->IsNull()) {
        F_Titulo_Pagar_Detalhe->DBEdit20->SetReadOnly(true);
        F_Titulo_Pagar_Detalhe->DBEdit20->SetColor(clBtnFace);
        F_Titulo_Pagar_Detalhe->b_Empresa->SetEnabled(false);
    }
    opcoesDeOrigem();
}

// ---- delete rules ----

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::TDataSet* DataSet) {
    db::TDataSet& t = *DataSet;
    const std::string origem = t.FieldByName("ORIGEM")->AsString();
    // Titles of these four origins can be deleted only while v_origem is "O"; other origins go
    // straight to the approval test.
    if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O"))
        recusa(
            "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão "
            "por suas respectivas Telas!",
            mtInformation);
    const Value aprovacao = core::LeConfiguracao("APROVACAO_PAGAMENTO");
    // Without the approval setting at exactly 1, the approval records are not consulted and the
    // deletion goes on.
    if (aprovacao.isNull() || aprovacao.asDouble() != 1) return;
    db::ResultSet rs = consulta(
        "SELECT TIPO, COUNT(*) FROM TORVO_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :K GROUP BY TIPO",
        {{"K", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // The query returns one row per type present, so a type without records has no row and counts
    // as 0. That zero is typed to match asInt, since all returns of a lambda must agree.
    auto conta = [&rs](const char* tipo) {
        for (const auto& r : rs.rows)
            if (r[0].toString() == tipo) return r[1].asInt();
        return std::int64_t{0};
    };
    // The order decides which message appears: with two "V" records and one "R", the user is told
    // about the "V" ones and the last test is not reached.
    if (conta("A") > 0) recusa("Atenção! Não é permitido excluir um título já aprovado!", mtInformation);
    if (conta("V") > 0) recusa("Atenção! Não é permitido excluir um título já vistado!", mtInformation);
    if (conta("R") > 0) recusa("Atenção! Não é permitido excluir um título reprovado!", mtInformation);
}

// ---- audit ----

void TF_Titulo_Pagar::Registra_Log_Torvo(std::string& log, const std::string& action, const std::string& form) {
    const Value ativa = core::LeConfiguracao("ativa_log_auditoria");
    if (ativa.isNull() || ativa.asDouble() != 0) return;
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // Sent as one PL/SQL block so that insert and commit go together. USER and SYSDATE are the
    // database session's user and the server's clock, not values from the application.
    q.SQL().Add("BEGIN");
    q.SQL().Add("  INSERT INTO TORVO.LOG_TORVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)");
    q.SQL().Add("  VALUES (USER, SYSDATE, :FORM, :ACTION, :LOG);");
    q.SQL().Add("  COMMIT;");
    // A failed insert is swallowed inside the block, so a logging problem there does not interrupt
    // the user's operation.
    q.SQL().Add("EXCEPTION WHEN OTHERS THEN NULL;");
    q.SQL().Add("END;");
    q.ParamByName("FORM").SetAsString(form);
    q.ParamByName("ACTION").SetAsString(action);
    q.ParamByName("LOG").SetAsString(log);
    q.ExecSQL();
    // The caller's text is emptied once the block has run, so the same string can gather the next
    // entry; the early return above leaves it untouched.
    log.clear();
}

}  // namespace payables
