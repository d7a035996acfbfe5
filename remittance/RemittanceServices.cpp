/*
 * Holds the state the writers share, the two fill routines and the insert into the inconsistency
 * log. A staged file goes through AssignStaged, Rewrite, the writes, Close and Publish in that
 * order, with staged_ choosing how it is created and closed.
 */
#include "remittance/RemittanceServices.h"

#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "platform/io/DurableFiles.h"

namespace remittance {

void TArquivoTextoRemessa::AssignStaged(std::string bankPath, const std::string& payment) {
    // Derived before bankPath is moved from; afterwards its content would be unspecified.
    path_ = platform::io::StagingPath(bankPath, payment);
    bankPath_ = std::move(bankPath);
    staged_ = true;
}

void TArquivoTextoRemessa::Rewrite() {
    // Nobody reads the file before it is closed, synced and validated.
    file_.SetRecordHandover(platform::io::RecordHandover::Buffered);
    file_.Create(path_, staged_ ? platform::io::CreateMode::Exclusive : platform::io::CreateMode::Replace);
}

void TArquivoTextoRemessa::Close() {
    file_.Close(staged_ ? platform::io::Durability::Synced : platform::io::Durability::Buffered);
}

void TArquivoTextoRemessa::Publish() {
    if (!staged_) return;
    // If this raises, path_ and staged_ are unchanged and Path() still names the staging file.
    // After success a second call does nothing.
    platform::io::PublishFile(path_, bankPath_);
    path_ = bankPath_;
    staged_ = false;
}

TArquivoTextoRemessa ArquivoTextoRemessa;
int ErroRemessa = 0;
double QtdeDetalhesRemessa = 0;

std::string CompletaZeros(const std::string& Texto, int Tamanho) {
    // Signed, so a text longer than Tamanho gives a negative count and comes back whole: "12" to 5
    // gives "00012", "123456" stays.
    long missing = static_cast<long>(Tamanho) - static_cast<long>(platform::utf8::length(Texto));
    return missing > 0 ? std::string(static_cast<std::size_t>(missing), '0') + Texto : Texto;
}

std::string CompletaEspacos(const std::string& Texto, int Tamanho) {
    // Counts characters, not bytes: "ação" to 6 gets two spaces although it takes 6 bytes in
    // UTF-8.
    long missing = static_cast<long>(Tamanho) - static_cast<long>(platform::utf8::length(Texto));
    return missing > 0 ? Texto + std::string(static_cast<std::size_t>(missing), ' ') : Texto;
}

void GravaLogRemessa(const std::string& Mensagem, double SequencialTitulo, double CodigoFornecedor) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // Insert and commit run as one block, so the row survives a later rollback by the caller.
    q.SQL().Add("Begin ");
    q.SQL().Add("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ");
    q.SQL().Add(" VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ");
    q.SQL().Add(" COMMIT; ");
    q.SQL().Add("End; ");
    q.ParamByName("sequencial").SetAsFloat(SequencialTitulo);
    q.ParamByName("codigo").SetAsFloat(CodigoFornecedor);
    q.ParamByName("mensagem").SetAsString(Mensagem);
    q.ExecSQL();
}

}  // namespace remittance
