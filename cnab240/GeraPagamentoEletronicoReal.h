#pragma once
// The Banco Real CNAB 240 payment writer (bank 356): the Banco do Brasil
// writer with Real's differences. Its records are Banco do Brasil's tables
// with the positions below changed; its amounts are the four-part additions
// and reductions of the remittance flow; its batch totals sum nominal values
// while the confirmation screen sums gross values. Boletos go as J without
// J-52, utility bills as O (with W for an FGTS guide), taxes as N, and every
// other modality as A and B.
#include <string>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of a Real file.
void GeraPagamentoEletronicoReal(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace real {

struct Registros {
    const Registro& HeaderArquivo;
    const Registro& HeaderLote;
    const Registro& A;
    const Registro& B;
    const Registro& J;
    const Registro& O;
};
const Registros& Tabelas();

// Positions 14-16 of a batch header: "010" for modality 11, 16 to 20 and 22
// to 27 (read as an integer), "030" for the others.
std::string VersaoLeiauteLote(const std::string& modalidade);

// Whether the batch modality has segments here: all but "19", whose tribute
// layout the bank never gave.
bool ModalidadeAtendida(const std::string& modalidade);

// The additions and reductions of the remittance flow (four parts, 0 for a
// transfer).
ValoresItemCnab CalculaValores(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje);

// The Real layout of one generation: besides its tables it adds each item's
// gross value to the confirmation screen's sum as the item is finished (its
// A, J, N or O carried it once).
class LeiauteReal final : public LeiauteCnab240 {
public:
    explicit LeiauteReal(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr) : senha_(senha) {}

    std::string CodigoBanco(const Contexto& c) const override;
    const Registro& HeaderArquivo() const override;
    const Registro& HeaderLote(const Contexto& c) const override;
    std::vector<const Registro*> Segmentos(const std::string& modalidade, const Contexto& c) const override;
    ValoresItemCnab ValoresItem(const Contexto& c) const override;
    double ValorNoTotalLote(const Contexto& c) const override;
    void RestringeItens(platform::db::TQuery& arquivo, const std::string& modalidade,
                        const std::string& finalidade) const override;

private:
    platform::host::TF_Enviar_Pagamento_Banco_Senha* senha_;
};

remittance::WriterProfile Perfil();

}  // namespace real
}  // namespace cnab240
