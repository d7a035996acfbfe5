#pragma once
// The rules of a payable title's occurrences that do not depend on the
// screens showing them: what an occurrence type does to the complement
// edit, who may use or delete an occurrence, and the order in which
// occurrences that update the title must be deleted. Each refusal shows its
// message and ends with the silent abort.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Value.h"
#include "platform/ui/Controls.h"

namespace payables {

// The occurrence type as its exit reads it.
struct TipoOcorrencia {
    std::string descricao;
    std::string tipoComplemento;   // "D", "C", "V", "U" or "N" (a number)
    std::string campoModificacao;  // "U", "R" or "G"
    platform::Value complemento;   // 1: the type takes a complement
    std::int64_t permissao = 1;    // PERMISSAO_USUARIO of the session user
};

// The occurrence type with the session user's permission; none when the
// type does not exist.
std::optional<TipoOcorrencia> LeTipoOcorrencia(const platform::Value& IdOcorrenciaPagar);

// What the complement edit becomes for a type.
struct EstadoComplemento {
    std::string mascara;                     // edit mask of the complement edit
    std::optional<std::string> complemento;  // written to COMPLEMENTO, when set
    std::optional<std::string> textoEdit;    // put in the edit (its change writes COMPLEMENTO)
    bool habilitado = true;
    platform::ui::TColor cor = platform::ui::clWindow;
};
EstadoComplemento RegraComplemento(const TipoOcorrencia& Tipo, const std::string& NumeroTitulo,
                                   const std::string& NumeroTituloBanco);

// The refusal of a type the user may not use (exit and before posting).
[[noreturn]] void RecusaTipoOcorrencia(const std::string& Descricao);

// A complement of a numeric type ("N", the rebates the title's save adds up)
// must be a number as the server reads it: refused with a warning otherwise,
// so that no later save of the title fails on it.
void VerificaComplementoNumerico(const TipoOcorrencia& Tipo, const platform::Value& Complemento);

// The checks before an occurrence is posted: the type's permission, then a
// complement (empty or null refused, and a number for a numeric type).
void VerificaOcorrenciaAntesGravar(const platform::Value& IdOcorrenciaPagar, const platform::Value& Complemento);

// The user's right to delete the occurrence of that type.
void VerificaPermissaoExcluirOcorrencia(const platform::Value& IdOcorrenciaPagar);

// The occurrence row as the delete checks read it.
struct OcorrenciaExcluida {
    platform::Value idOcorrenciaLogistica;
    platform::Value sequencialNotaEntrada;
    std::string origem;
    std::string observacao;
    platform::Value idOcorrenciaPagar;
    platform::Value sequencialTituloPagar;
    platform::Value dataCriacao;
};
// The logistics occurrence refused before the confirmation.
void VerificaOcorrenciaLogistica(const OcorrenciaExcluida& Linha);
// The checks before the row is deleted: fixed-day automatic occurrences
// stay, and updating occurrences go newest first.
void VerificaExclusaoOcorrencia(const OcorrenciaExcluida& Linha);

}  // namespace payables
