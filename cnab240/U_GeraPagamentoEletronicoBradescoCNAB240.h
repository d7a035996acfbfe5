#pragma once
// The Bradesco CNAB 240 payment writer (bank 237, file version "089",
// density "01600"): credits, DOC and TED (A, B), PIX by key and by QR code
// (A, B, J, J-52 in their PIX forms), boletos (J, J-52), utility bills (O,
// and W for FGTS) and taxes (N). Most of its records are the generic
// writer's with "237"; the tables here state only where Bradesco differs.
#include <cstddef>
#include <string>
#include <vector>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of a Bradesco CNAB 240 file.
void GeraPagamentoEletronicoBradescoCNAB240(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                            platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace bradesco {

// The records, each a table of 240 positions; one table per form.
struct Registros {
    const Registro& HeaderArquivo;
    const Registro& HeaderLote;
    const Registro& A;     // credit, DOC, TED
    const Registro& APix;  // "45", "47"
    const Registro& B;
    const Registro& BPixChave;   // "45"
    const Registro& BPixQrCode;  // "47"
    const Registro& J;           // boleto
    const Registro& JPix;
    const Registro& J52;  // boleto, with the drawer
    const Registro& J52PixChave;
    const Registro& J52PixQrCode;
    const Registro& O;
    const Registro& N16;  // DARF
    const Registro& N17;  // GPS
    const Registro& N18;  // DARF Simples
    const Registro& N21;  // DARJ
    const Registro& N22;  // GARE-SP ("22", "23", "24")
};
const Registros& Tabelas();

// PIX by key ("45") or by QR code ("47").
bool Pix(const std::string& modalidade);
// Whether this layout writes records for the modality.
bool Atendida(const std::string& modalidade);

// Positions 14-16 of a batch header; std::runtime_error for a modality with
// no version (the item checks refuse its items before any file exists).
std::string VersaoLeiauteLote(const std::string& modalidade);
// Positions 18-20 of segment A, by the supplier's bank read as a number.
std::string CanalCompensacao(const std::string& bancoFornecedor, const std::string& modalidade);

// Bradesco's layout of one generation. Without a confirmation screen the
// gross values are summed nowhere.
class LeiauteBradesco final : public LeiauteCnab240 {
public:
    explicit LeiauteBradesco(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr) : senha_(senha) {}

    std::string CodigoBanco(const Contexto& c) const override;
    const Registro& HeaderArquivo() const override;
    const Registro& HeaderLote(const Contexto& c) const override;
    std::vector<const Registro*> Segmentos(const std::string& modalidade, const Contexto& c) const override;
    // The generic writer's values; the item's gross value is added to the
    // confirmation screen's sum as its first record is about to be written.
    ValoresItemCnab ValoresItem(const Contexto& c) const override;

private:
    platform::host::TF_Enviar_Pagamento_Banco_Senha* senha_;
};

// The writer's place in the generation flow.
remittance::WriterProfile Perfil();

// The item check of a QR code longer than segment B's field.
std::string MensagemQrCodeLongo(std::size_t caracteres);
inline constexpr std::size_t kTamanhoQrCode = 30;
// The same for the PIX key that the QR payment's segment J-52 carries.
std::string MensagemChavePixQrCodeLonga(std::size_t caracteres);
inline constexpr std::size_t kTamanhoChavePixQrCode = 30;

}  // namespace bradesco
}  // namespace cnab240
