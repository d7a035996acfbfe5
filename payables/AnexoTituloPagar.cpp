#include "payables/AnexoTituloPagar.h"

#include <stdexcept>

#include "payables/Consultas.h"

namespace payables {

using platform::Value;

namespace {

// The program is read from the environment at each opening, so a setting
// changed while the host runs takes effect.
struct ProgramaDoAmbiente : platform::io::IOpenWith {
    void Open(const std::string& path) override { platform::io::ProgramOpenWith::FromEnvironment().Open(path); }
};

struct Maquina {
    platform::io::IFileReader* leitor = nullptr;
    platform::io::ITemporaryFolder* pasta = nullptr;
    platform::io::IOpenWith* programa = nullptr;
};
Maquina& maquina() {
    static Maquina m;
    return m;
}

}  // namespace

platform::io::IFileReader& LeitorAnexos() {
    static platform::io::LocalFileReader local;
    return maquina().leitor ? *maquina().leitor : local;
}

platform::io::ITemporaryFolder& PastaAnexos() {
    static platform::io::PrivateTemporaryFolder local;
    return maquina().pasta ? *maquina().pasta : local;
}

platform::io::IOpenWith& ProgramaAnexos() {
    static ProgramaDoAmbiente local;
    return maquina().programa ? *maquina().programa : local;
}

void DefineMaquinaAnexos(platform::io::IFileReader* Leitor, platform::io::ITemporaryFolder* Pasta,
                         platform::io::IOpenWith* Programa) {
    maquina() = Maquina{Leitor, Pasta, Programa};
}

std::string NomeArquivoAnexo(const std::string& Caminho) { return platform::io::AttachmentFileName(Caminho); }

void GravaArquivoAnexo(const Value& IdTituloPagarAnexos, const std::string& Caminho,
                       platform::io::IFileReader& Leitor) {
    const std::string bytes = Leitor.ReadAll(Caminho);
    Executa(
        "UPDATE TORVO_FIN.TITULO_PAGAR_ANEXOS\n"
        "   SET ARQUIVO = :ARQUIVO\n"
        "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS",
        {{"ARQUIVO", Value(platform::Bytes{bytes})}, {"ID_TITULO_PAGAR_ANEXOS", IdTituloPagarAnexos}});
}

std::string AbreAnexo(const std::string& Tipo, const Value& IdAnexo, platform::io::ITemporaryFolder& Pasta,
                      platform::io::IOpenWith& Programa) {
    const platform::db::ResultSet rs = Tipo == "N"
                                           ? Consulta(
                                                 "SELECT NOME_ARQUIVO, ARQUIVO FROM TORVO_MAT.NOTA_ENTRADA_ANEXOS "
                                                 "WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO",
                                                 {{"ID_ANEXO", IdAnexo}})
                                           : Consulta(
                                                 "SELECT NOME_ARQUIVO, ARQUIVO FROM TORVO_FIN.TITULO_PAGAR_ANEXOS "
                                                 "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS",
                                                 {{"ID_TITULO_PAGAR_ANEXOS", IdAnexo}});
    if (rs.rows.empty()) throw std::runtime_error("Anexo não encontrado!");
    const std::string nome = platform::io::AttachmentFileName(rs.rows[0][0].isNull() ? "" : rs.rows[0][0].toString());
    std::string bytes;
    if (const auto* b = std::get_if<platform::Bytes>(&rs.rows[0][1].storage())) bytes = b->data;
    const std::string caminho = Pasta.Write(nome, bytes);
    Programa.Open(caminho);
    return caminho;
}

}  // namespace payables
