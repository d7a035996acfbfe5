#include "payables/OcorrenciaTituloPagar.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/Consultas.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

[[noreturn]] void recusa(const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

const std::string Q = "\"";

}  // namespace

std::optional<TipoOcorrencia> LeTipoOcorrencia(const Value& IdOcorrenciaPagar) {
    const platform::db::ResultSet rs = Consulta(
        "SELECT tipo_complemento, descricao, campo_modificacao, complemento, "
        "TORVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(id_ocorrencia_pagar) permissao "
        "FROM torvo_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :codigo",
        {{"codigo", IdOcorrenciaPagar}});
    if (rs.rows.empty()) return std::nullopt;
    const auto& r = rs.rows[0];
    TipoOcorrencia t;
    t.tipoComplemento = r[0].isNull() ? "" : r[0].toString();
    t.descricao = r[1].isNull() ? "" : r[1].toString();
    t.campoModificacao = r[2].isNull() ? "" : r[2].toString();
    t.complemento = r[3];
    t.permissao = r[4].asInt();
    return t;
}

EstadoComplemento RegraComplemento(const TipoOcorrencia& Tipo, const std::string& NumeroTitulo,
                                   const std::string& NumeroTituloBanco) {
    EstadoComplemento e;
    if (Tipo.complemento.isNull() || Tipo.complemento.asDouble() != 1) {
        e.complemento = ".";
        e.habilitado = false;
        e.cor = clMenu;
        return e;
    }
    if (Tipo.tipoComplemento == "D") {
        e.mascara = "!99/99/0000;0;";
    } else if (Tipo.tipoComplemento == "C") {
        if (Tipo.campoModificacao == "U") {
            e.textoEdit = NumeroTitulo;
        } else if (Tipo.campoModificacao == "R") {
            e.textoEdit = NumeroTituloBanco;
        } else if (Tipo.campoModificacao == "G") {
            e.textoEdit = ".";
            e.habilitado = false;
            e.cor = clBtnFace;
        }
    } else if (Tipo.tipoComplemento == "V") {
        e.complemento = ".";
        e.habilitado = false;
    }
    return e;
}

void RecusaTipoOcorrencia(const std::string& Descricao) {
    recusa("Operação não permitida! Usuário: " + Q + core::UsuarioBancoDados() + Q +
               ", não tem permissão na oocorrencia a pagar: " + Q + Descricao + Q + ".  Por favor, verifique!",
           mtError);
}

void VerificaComplementoNumerico(const TipoOcorrencia& Tipo, const Value& Complemento) {
    if (Tipo.tipoComplemento != "N" || Complemento.isNull() || Complemento.toString().empty()) return;
    bool numero = true;
    try {
        // The server's own conversion, the one the rebate sum makes.
        Consulta("SELECT TO_NUMBER(:complemento) FROM DUAL", {{"complemento", Value(Complemento.toString())}});
    } catch (const platform::db::DatabaseError& e) {
        if (e.code() != 1722) throw;
        numero = false;
    }
    if (!numero)
        recusa("O Complemento desta ocorrência deve ser um número! Valor informado: " + Q + Complemento.toString() + Q +
                   ".",
               mtWarning);
}

void VerificaOcorrenciaAntesGravar(const Value& IdOcorrenciaPagar, const Value& Complemento) {
    const auto tipo = LeTipoOcorrencia(IdOcorrenciaPagar);
    if (tipo && tipo->permissao == 0) RecusaTipoOcorrencia(tipo->descricao);
    if (Complemento.isNull() || Complemento.toString().empty()) recusa("Por Favor informe o Complemento!", mtWarning);
    if (tipo) VerificaComplementoNumerico(*tipo, Complemento);
}

void VerificaPermissaoExcluirOcorrencia(const Value& IdOcorrenciaPagar) {
    const platform::db::ResultSet rs = Consulta(
        "SELECT f.permite_excluir_ocorrencia, TORVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:tipo) permissao "
        "FROM torvo_rh.funcionario f WHERE f.username = :usuario",
        {{"tipo", IdOcorrenciaPagar}, {"usuario", Value(core::Trim(core::UsuarioBancoDados()))}});
    if (rs.rows.empty() || rs.rows[0][0].asDouble() == 0)
        recusa("Usuário não possui permissão para excluir a Ocorrência !", mtInformation);
    if (rs.rows[0][1].asInt() == 0)
        recusa("Operação não permitida! Usuário: " + Q + core::UsuarioBancoDados() + Q +
                   ", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
               mtError);
}

void VerificaOcorrenciaLogistica(const OcorrenciaExcluida& Linha) {
    if (Linha.idOcorrenciaLogistica.asDouble() > 0)
        recusa("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
                   Linha.idOcorrenciaLogistica.toString() +
                   "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
               mtInformation);
}

void VerificaExclusaoOcorrencia(const OcorrenciaExcluida& Linha) {
    if (!Linha.sequencialNotaEntrada.isNull() && Linha.origem == "A" &&
        platform::utf8::substr(Linha.observacao, 0, 5) == "(CVF)")
        recusa(
            "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
            "Fixo. Por favor verifique.",
            mtError);
    const Value atualiza =
        PrimeiroValor("SELECT atualiza_titulo FROM torvo_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :tipo",
                      {{"tipo", Linha.idOcorrenciaPagar}});
    if (atualiza.isNull() || atualiza.asDouble() != 1) return;
    const Value ultima = PrimeiroValor(
        "SELECT MAX(h.data_criacao) FROM torvo_fin.historico_ocorrencia h, torvo_fin.ocorrencia_pagar o "
        "WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar AND o.atualiza_titulo = 1 "
        "AND h.sequencial_titulo_pagar = :titulo",
        {{"titulo", Linha.sequencialTituloPagar}});
    if (!ultima.isNull() && (Linha.dataCriacao.isNull() || ultima.asDate().days() != Linha.dataCriacao.asDate().days()))
        recusa(
            "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
            "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
            "excluída.",
            mtError);
}

}  // namespace payables
