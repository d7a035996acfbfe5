#pragma once
// What all remittance writers share: the one remittance file, error flag and
// detail counter of the library, the two fill routines, and the
// inconsistency log with its report. One generation runs at a time.
#include <string>
#include <vector>

#include "platform/host/RemittanceScreens.h"
#include "platform/io/Cp1252File.h"

namespace remittance {

using platform::host::TF_Enviar_Pagamento_Banco;
using platform::host::TF_Enviar_Pagamento_Banco_Senha;

// The remittance file being written: named, created, written field by field
// and record by record, closed; the validation reads it back from Path().
// A failed create, write or close deletes the file and raises
// platform::io::EFileWriteError.
class TArquivoTextoRemessa {
public:
    void Assign(std::string path) { path_ = std::move(path); }
    const std::string& Path() const { return path_; }
    void Rewrite() { file_.Create(path_); }
    // One field (UTF-8); it is not cut or filled here.
    void Write(const std::string& field) { file_.Write(field); }
    // Ends the record with CR LF.
    void WriteLn() { file_.EndRecord(); }
    void Close() { file_.Close(); }
    // Closes and deletes the file; never raises.
    void Discard() { file_.Discard(); }
    bool IsOpen() const { return file_.IsOpen(); }
    // The characters replaced since the file was created (control bytes by a
    // space; characters outside Windows-1252 and ill-formed UTF-8 by "?").
    const std::vector<platform::io::Replacement>& Replacements() const { return file_.Replacements(); }

private:
    std::string path_;
    platform::io::Cp1252Writer file_;
};

extern TArquivoTextoRemessa ArquivoTextoRemessa;
// 0: the validation found nothing; 1: it found a fault.
extern int ErroRemessa;
// The writer's record counter; what it counts is the writer's.
extern double QtdeDetalhesRemessa;

// Tamanho − length "0" characters, when positive, then Texto. Never cuts.
std::string CompletaZeros(const std::string& Texto, int Tamanho);
// Texto, then Tamanho − length spaces, when positive. Never cuts.
std::string CompletaEspacos(const std::string& Texto, int Tamanho);

// One row into TORVO_FIN.LOG_REMESSA_PAGFOR, committed at once (and with it
// the host's pending work, as on the original platform).
void GravaLogRemessa(const std::string& Mensagem, double SequencialTitulo, double CodigoFornecedor);

// The caption of the inconsistency report.
inline constexpr const char* kTituloRelatorioLog = "Inconsistências Arquivo Remessa Pag-For";

// Builds the report "Inconsistências Arquivo Remessa Pag-For" over the log,
// with the payment's captions, shows its preview and frees it. Raises what
// the preview raises.
void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& envio);

}  // namespace remittance
