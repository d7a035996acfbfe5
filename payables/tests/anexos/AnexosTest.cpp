/*
 * Checks, without a form, how an attachment's bytes get into its row and out again to a program. A
 * case writes a title and a row without bytes, GravaArquivoAnexo fills the row from the reader,
 * and AbreAnexo copies the stored bytes into the folder and starts the program on the resulting
 * path. Reader, folder and program are recorded ones, so the cases look at what was written and
 * started.
 */
#include <gtest/gtest.h>

#include <map>

#include "payables/AnexoTituloPagar.h"
#include "payables/tests/PayablesFixture.h"
#include "payables/tests/anexos/MaquinaGravada.h"

namespace payables::testing {
namespace {

class Anexos : public PayablesFixture {
protected:
    // Leaves ARQUIVO unset: the row must exist first, since GravaArquivoAnexo finds it by its key.
    void anexo(int id, std::int64_t titulo, const std::string& nome, const std::string& descricao) {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
            "NOME_ARQUIVO) VALUES (:I, :T, :D, :N)",
            {{"I", {}, Value(id)}, {"T", {}, Value(titulo)}, {"D", {}, Value(descricao)}, {"N", {}, Value(nome)}});
    }
    std::string bytes(int id) {
        const Value v = scalar("SELECT ARQUIVO FROM TORVO_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :I",
                               {{"I", {}, Value(id)}});
        const auto* b = std::get_if<platform::Bytes>(&v.storage());
        // The marker tells a missing blob, or a missing row, from a blob of no bytes.
        return b ? b->data : std::string("<null>");
    }
    LeitorGravado leitor;
    PastaGravada pasta;
    ProgramaGravado programa;
};

TEST_F(Anexos, ARoundTripKeepsTheBytesAndOpensWithOneArgument) {
    const std::int64_t k = titulo(Titulo{});
    // The length is given because the text holds a zero byte, which would end it after 8
    // characters. The zero, the 0xFF and the line end would each show a conversion to text on the
    // way.
    const std::string pdf("%PDF-1.4\0\xff\r\n", 12);
    leitor.arquivos["C:\\Docs\\nota.pdf"] = pdf;
    anexo(1, k, NomeArquivoAnexo("C:\\Docs\\nota.pdf"), "NOTA");
    connection().startTransaction();
    GravaArquivoAnexo(Value(1), "C:\\Docs\\nota.pdf", leitor);
    connection().commit();
    EXPECT_EQ(bytes(1), pdf);
    // A change of the description alone keeps the bytes.
    run("UPDATE TORVO_FIN.TITULO_PAGAR_ANEXOS SET DESCRICAO = 'NOTA FISCAL' WHERE ID_TITULO_PAGAR_ANEXOS = 1");
    EXPECT_EQ(bytes(1), pdf);

    EXPECT_EQ(AbreAnexo("T", Value(1), pasta, programa), "/privada/nota.pdf");
    EXPECT_EQ(pasta.escritos.at("nota.pdf"), pdf);
    ASSERT_EQ(programa.chamadas.size(), 1u);
    // A single element: the path travels as one argument, not as a command line to be split.
    EXPECT_EQ(programa.chamadas[0], std::vector<std::string>{"/privada/nota.pdf"});
}

TEST_F(Anexos, StoredNamesNeverCarryAFolder) {
    const std::int64_t k = titulo(Titulo{});
    // A row written elsewhere with a path in its name opens under its last part.
    anexo(1, k, "../../etc/x", "A");
    // Neither ".." nor an empty name has a last part that could serve as a file name, so opening
    // these rows throws.
    anexo(2, k, "..", "B");
    anexo(3, k, "", "C");
    AbreAnexo("T", Value(1), pasta, programa);
    EXPECT_EQ(pasta.escritos.count("x"), 1u);
    for (int id : {2, 3}) {
        EXPECT_THROW(AbreAnexo("T", Value(id), pasta, programa), io::EAttachmentName);
    }
    // Still the one start of row 1: the refused names threw before the program was reached.
    EXPECT_EQ(programa.chamadas.size(), 1u);
    // The same refusal on the way in. A backslash counts as a separator here too, so "C:\Docs\"
    // ends in an empty name.
    for (const char* nome : {"..", ".", "", "C:\\Docs\\"}) EXPECT_THROW(NomeArquivoAnexo(nome), io::EAttachmentName);
}

TEST_F(Anexos, TwoAttachmentsOfOneNameShareThePathAndTheInvoiceHasItsOwn) {
    const std::int64_t k = titulo(Titulo{});
    leitor.arquivos["a/rel.txt"] = "primeiro";
    leitor.arquivos["b/rel.txt"] = "segundo";
    anexo(1, k, "rel.txt", "A");
    anexo(2, k, "rel.txt", "B");
    GravaArquivoAnexo(Value(1), "a/rel.txt", leitor);
    GravaArquivoAnexo(Value(2), "b/rel.txt", leitor);
    const std::string primeiro = AbreAnexo("T", Value(1), pasta, programa);
    EXPECT_EQ(AbreAnexo("T", Value(2), pasta, programa), primeiro);
    // Both rows map to the same path, and the later opening overwrote "primeiro" there.
    EXPECT_EQ(pasta.escritos.at("rel.txt"), "segundo");

    run("INSERT INTO TORVO_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
        "NOME_ARQUIVO, ARQUIVO) VALUES (1, 50, 'XML', 'nfe.xml', :B)",
        {{"B", platform::DataType::Blob, Value(platform::Bytes{"<nfe/>"})}});
    // Key 1 exists in both tables: with "T" it is rel.txt of the title, with "N" it is nfe.xml of
    // the invoice.
    EXPECT_EQ(AbreAnexo("N", Value(1), pasta, programa), "/privada/nfe.xml");
    EXPECT_EQ(pasta.escritos.at("nfe.xml"), "<nfe/>");
    // A file that cannot be read writes nothing.
    EXPECT_THROW(GravaArquivoAnexo(Value(1), "sumiu.txt", leitor), std::runtime_error);
    // The failed read left the bytes stored before.
    EXPECT_EQ(bytes(1), "primeiro");
}

}  // namespace
}  // namespace payables::testing
