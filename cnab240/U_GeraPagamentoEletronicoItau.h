#pragma once
// The Itaú CNAB 240 payment writer (bank 341): credits and transfers (A, B),
// PIX by key (A, B) and by QR code (A, B, J, J-52), boletos (J, J-52, B),
// utility bills and taxes with a barcode (O) and taxes without one (N and
// the tribute B). Itaú's own layout on the common frame: its tables, the
// modality table below, and the batch kind that picks each batch trailer.
#include <string>
#include <vector>

#include "cnab240/Frame.h"
#include "platform/host/RemittanceScreens.h"

namespace cnab240 {

// The export's entry: the whole generation of an Itaú file.
void GeraPagamentoEletronicoItau(platform::host::TF_Enviar_Pagamento_Banco& envio,
                                 platform::host::TF_Enviar_Pagamento_Banco_Senha& senha);

namespace itau {

// The records an item of a batch modality gets, in order.
enum class Segmento { A, B, J, J52, O, N, BTributo };

struct Modalidade {
    std::string Codigo;
    std::vector<Segmento> Segmentos;
    // The batch kind the item leaves; it chooses the batch trailer.
    std::string TipoLote;
};
// The modality's row; nullptr for a modality this layout does not serve.
const Modalidade* ModalidadeItau(const std::string& codigo);

// Modalities whose items are paid at their gross value (credits, PIX).
bool PagoPeloValorBruto(const std::string& modalidade);

// The batch's MODALIDADE_PAGAMENTO.
std::string ModalidadeDoLote(const Contexto& c);
// VALOR_BRUTO of the current item.
double ValorBruto(const Contexto& c);
// The gross value for credits and PIX; gross − additions + deductions for
// boletos, bills and taxes.
double ValorPagamento(const Contexto& c);

// Sources shared by the Itaú tables.
// "upper, cleaned": letters a-z upper-cased, then accents removed (an
// accented letter keeps its case).
Fonte Nome(Q q, const char* coluna);
// "cleaned, upper": accents removed, then every letter upper-cased.
Fonte Limpo(Q q, const char* coluna);
// Whole cents zero-filled to `digitos`.
Fonte Centavos(int digitos, std::function<double(const Contexto&)> valor);
// The item's own number: SEQUENCIAL_ITEM_PAGAMENTO trimmed.
Fonte NossoNumero();
// "1" for a person ("F") in that column, else "2".
Fonte TipoPessoa(const char* coluna);
// DATA_PAGAMENTO of the payment, "DDMMYYYY".
Fonte DataPagamento();
// CEP_FORNECEDOR as eight digits, at most eight.
Fonte CepFornecedor();

// Additions (other charges and interest), deductions (rebate and discount)
// and own number of an item row; all 0 but the own number for a "T" row.
// Without a rebate the daily discount needs a due date later than today,
// unless `diarioSoAntesDoVencimento` is false (HSBC).
ValoresItemCnab CalculaValores(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje, bool diarioSoAntesDoVencimento = true);

const Registro& HeaderArquivo();
const Registro& HeaderLote();
// Positions 103-240 of the batch header: the company's address (Santander's too).
Linhas EnderecoHeaderLote();
// Positions 33-127 of segment B: the supplier's address (Santander's too).
Linhas EnderecoFornecedor();
// The file trailer with 30-240 blank, the bank code of the file at 1-3
// (HSBC and Santander share it).
const Registro& TrailerArquivo();

// The item query narrowed to a batch, the service type first (HSBC's too).
void RestringeItensPorFinalidade(platform::db::TQuery& arquivo, const std::string& modalidade,
                                 const std::string& finalidade);

// The Itaú layout of one generation. Besides its tables it keeps what the
// frame does not: the batch kind, carried over from batch to batch (a batch
// without items keeps the kind of the one before), the batch additions and
// IPVA deductions, zeroed at each batch header, and the confirmation
// screen's sum of gross values. The frame asks for the batch header once per
// batch and for ValorNoTotalLote once per finished item; those calls move
// these sums.
class LeiauteItau final : public LeiauteCnab240 {
public:
    struct SomasLote {
        std::string Tipo;  // empty before the first item of the file
        double Acrescimos = 0;
        double DeducoesIpva = 0;
    };

    // Without a confirmation screen the gross values are summed nowhere.
    explicit LeiauteItau(platform::host::TF_Enviar_Pagamento_Banco_Senha* senha = nullptr);
    LeiauteItau(const LeiauteItau&) = delete;
    LeiauteItau& operator=(const LeiauteItau&) = delete;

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

    SomasLote& Somas() const { return somas_; }
    // The three batch trailers: tribute batches ("N..."), "O", and the rest.
    const Registro& TrailerTributos() const { return trailerN_; }
    const Registro& TrailerContas() const { return trailerO_; }
    const Registro& TrailerPagamentos() const { return trailerOutros_; }

private:
    platform::host::TF_Enviar_Pagamento_Banco_Senha* senha_;
    mutable SomasLote somas_;
    Registro trailerN_, trailerO_, trailerOutros_;
};

// The writer's place in the generation flow.
remittance::WriterProfile Perfil();

// The item check of a QR code longer than its field.
std::string MensagemQrCodeLongo(std::size_t caracteres);
inline constexpr std::size_t kTamanhoQrCode = 77;
// The same for a PIX key longer than segment J-52's field.
std::string MensagemChavePixLonga(std::size_t caracteres);
inline constexpr std::size_t kTamanhoChavePix = 32;

}  // namespace itau
}  // namespace cnab240
