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
//
// A generation stages the file: AssignStaged names it for the bank, Rewrite
// creates it exclusively under a staging name no pick-up job collects and
// that names the payment writing it, and Publish gives it the bank's name
// once the payment records it.
class TArquivoTextoRemessa {
public:
    void Assign(std::string path) {
        path_ = path;
        bankPath_ = std::move(path);
        staged_ = false;
    }
    void AssignStaged(std::string bankPath, const std::string& payment);
    // Where the file's bytes are: the staging name until Publish.
    const std::string& Path() const { return path_; }
    // The name the bank collects.
    const std::string& BankPath() const { return bankPath_; }
    void Rewrite();
    // One field (UTF-8); it is not cut or filled here.
    void Write(const std::string& field) { file_.Write(field); }
    // Ends the record with CR LF.
    void WriteLn() { file_.EndRecord(); }
    // A staged file is on the disk when Close returns.
    void Close();
    // The staged, closed file under the bank's name (never replacing a file
    // there), the folder synced; raises platform::io::EFileWriteError.
    void Publish();
    // Closes and deletes the file; never raises.
    void Discard() { file_.Discard(); }
    bool IsOpen() const { return file_.IsOpen(); }
    // The characters replaced since the file was created (control bytes by a
    // space; characters outside Windows-1252 and ill-formed UTF-8 by "?").
    const std::vector<platform::io::Replacement>& Replacements() const { return file_.Replacements(); }

private:
    std::string path_, bankPath_;
    bool staged_ = false;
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
