#pragma once
// The HSBC CNAB 240 payment writer (bank 399): credits and transfers (A, B,
// and D for the social-security modality "34") and boletos (J). HSBC's frame
// writes the file header before any batch and gives all the records of an
// item one sequence number; its amounts are written from their decimal text.
// The additions, deductions and file trailer are Itaú's.
#include <string>
#include <vector>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of an HSBC file.
void GeraPagamentoEletronicoHSBC(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace hsbc {

// The amount formatted "0.00" under the library's pt-BR settings with its
// first comma removed ("1234,56" gives "123456"; -3.5 gives "-350").
std::string TextoDecimal(double valor);
// That text read back as a whole number, in its shortest form.
std::string EmCentavos(double valor);

// Boleto batches ("30", "31") get segment J; any other A and B.
bool LoteDeBoletos(const std::string& modalidade);
// Gross value less additions (A), plus deductions for a boleto (J).
double ValorItem(const Contexto& c);

const Registro& HeaderArquivo();
const Registro& HeaderLote();
const Registro& SegmentoA();
const Registro& SegmentoB();
const Registro& SegmentoD();
const Registro& SegmentoJ();
const Registro& TrailerLoteBoletos();
const Registro& TrailerLote();

class LeiauteHSBC final : public LeiauteCnab240 {
public:
    explicit LeiauteHSBC(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr) : senha_(senha) {}

    std::string CodigoBanco(const Contexto& c) const override;
    const Registro& HeaderArquivo() const override;
    const Registro& HeaderLote(const Contexto& c) const override;
    std::vector<const Registro*> Segmentos(const std::string& modalidade, const Contexto& c) const override;
    ValoresItemCnab ValoresItem(const Contexto& c) const override;
    double ValorNoTotalLote(const Contexto& c) const override;
    const Registro& TrailerLote(const Contexto& c) const override;
    const Registro& TrailerArquivo(const Contexto& c) const override;
    void RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                        const std::string& finalidade) const override;
    bool HeaderArquivoAntesDosLotes() const override { return true; }
    bool SequenciaPorItem() const override { return true; }

private:
    platform::host::TF_Enviar_Pagamento_Banco_Senha* senha_;
};

// The writer's place in the generation flow.
remittance::WriterProfile Perfil();

}  // namespace hsbc
}  // namespace cnab240
