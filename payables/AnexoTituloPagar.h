#pragma once
// The files attached to a payable title, or to its entry invoice, written
// and opened through the machine's interfaces: the chosen file is read
// whole into the row, and an opened attachment is copied into the user's
// private folder under its stored name (never a folder part of it) and
// handed to the open-with program.
#include <string>

#include "platform/base/Value.h"
#include "platform/io/AttachmentFiles.h"

namespace payables {

// The name stored for a chosen file: what follows its last "/" or "\";
// an empty, "." or ".." name is refused.
std::string NomeArquivoAnexo(const std::string& Caminho);

// Reads the chosen file and writes its bytes into the attachment row, in
// the caller's transaction (the dialog's save).
void GravaArquivoAnexo(const platform::Value& IdTituloPagarAnexos, const std::string& Caminho,
                       platform::io::IFileReader& Leitor);

// The machine the attachment screens use: the local forms (the user's
// private folder, the program named by TORVO_ABRIR_ANEXO) unless other
// forms were put in their place, as tests do with doubles.
platform::io::IFileReader& LeitorAnexos();
platform::io::ITemporaryFolder& PastaAnexos();
platform::io::IOpenWith& ProgramaAnexos();
// A null pointer puts the local form back.
void DefineMaquinaAnexos(platform::io::IFileReader* Leitor, platform::io::ITemporaryFolder* Pasta,
                         platform::io::IOpenWith* Programa);

// Opens the attachment of a title (TIPO "T") or of an entry invoice ("N");
// returns the path written.
std::string AbreAnexo(const std::string& Tipo, const platform::Value& IdAnexo, platform::io::ITemporaryFolder& Pasta,
                      platform::io::IOpenWith& Programa);

}  // namespace payables
