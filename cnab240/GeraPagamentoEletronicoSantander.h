#pragma once
// The Santander CNAB 240 payment writer (bank 033, file layout 060, ".TXT"):
// credits (A, B), orders of credit "OCT" (I), boletos (J, J-52), taxes
// without a barcode (N, B) and utility bills (O). A batch header is written
// with the batch's first item, so a batch without items gets its trailer only.
#include <string>
#include <vector>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of a Santander file.
void GeraPagamentoEletronicoSantander(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                      platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

// Writes the current batch's header with the version and form of its
// modality (an empty form: the batch's own modality). Neither counts.
void GravaHeaderLoteSantander(const Contexto& c);
// Writes segment B of the current item with the current record sequence.
void GravaSegmentoBSantander(const Contexto& c);

namespace santander {

enum class Segmento { A, B, I, J, J52, N, O };

// One row of the segment and version table.
struct Modalidade {
    std::vector<std::string> Codigos;
    std::string Versao;  // positions 14-16 of the batch header
    std::string Forma;   // positions 12-13 when not empty
    std::vector<Segmento> Segmentos;
};
// The row of a modality; nullptr for one this layout does not serve.
const Modalidade* ModalidadeSantander(const std::string& codigo);

// VALOR_BRUTO less additions plus discounts of the current item.
double ValorFace(const Contexto& c);

const Registro& HeaderArquivo();
const Registro& HeaderLote();
const Registro& SegmentoA();
const Registro& SegmentoB();
const Registro& SegmentoI();
const Registro& SegmentoJ();
const Registro& SegmentoJ52();
const Registro& SegmentoO();
// Segment N of a tax modality ("16", "17", "18", "22" to "27"); nullptr otherwise.
const Registro* SegmentoN(const std::string& modalidade);

// The Santander layout of one generation; the confirmation screen's sum of
// gross values grows with each item's first segment.
class LeiauteSantander final : public LeiauteCnab240 {
public:
    explicit LeiauteSantander(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr) : senha_(senha) {}

    std::string CodigoBanco(const Contexto& c) const override;
    const Registro& HeaderArquivo() const override;
    const Registro& HeaderLote(const Contexto& c) const override;
    std::vector<const Registro*> Segmentos(const std::string& modalidade, const Contexto& c) const override;
    ValoresItemCnab ValoresItem(const Contexto& c) const override;
    double ValorNoTotalLote(const Contexto& c) const override;
    const Registro& TrailerArquivo(const Contexto& c) const override;
    void RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                        const std::string& finalidade) const override;
    bool HeaderLoteComPrimeiroItem() const override { return true; }

private:
    platform::host::TF_Enviar_Pagamento_Banco_Senha* senha_;
};

// The writer's place in the generation flow.
remittance::WriterProfile Perfil();

}  // namespace santander
}  // namespace cnab240
