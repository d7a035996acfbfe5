/*
 * Registers the invoice and delivery-receipt web service with the SOAP layer, driven by three raw
 * texts instead of one hand-written block per type. The first text describes enums, arrays and
 * classes, the second lists the operations with their parameter and result types, and the third
 * fixes the sequence in which type names are handed over for registration. The start-up function
 * parses the first text into a schema, uses that schema to work out how operation parameters are
 * announced, registers the port, and then registers the types. The texts are tied together only by
 * spelling, so a type renamed in one has to be renamed in the others that mention it.
 */
#include "services/nfe/WSNFe.h"

#include "services/common/Registration.h"

namespace services::nfe {

namespace {

// Every field optional; texts, objects and arrays nillable, a value only
// where marked.
const char* const table = R"(
use TipoTomador
use TipoPropostaFeeder
use UnidadeMedida
use TipoPessoa
use TipoDocumentoAverbacao
use TipoPagamento
use FormaAverbacaoCTE
use TipoProprietarioVeiculo
use TipoCompraValePedagio
enum StatusNfe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizado Cancelado
use TipoComponenteFrete
use RetornoSolicitacaoCancelamento
use DirecaoViagemMultimodal
use TipoCobrancaMultimodal
use TipoPropostaMultimodal
use ModalPropostaMultimodal
use TipoContaBanco
use TipoModeloVeicularCarga
use RegimeTributario
use TipoEmissaoCTeDocumentos
use ParametroRateioFormula
use TipoServicoMultimodal
use IndicadorIE
use TipoPropriedadeContainer
use TipoCanhoto
use ClassificacaoNFe
use SituacaoDigitalizacaoCanhoto
use SituacaoCanhoto
use TipoPropriedadeVeiculo
use TipoRodado
use TipoCarroceria
use TipoParentesco
use TipoMotorista
use TipoServicoCarga
use TipoEmbarcacao
use TipoInclusaoPedagioBaseCalculoICMS
use ModoCompraValePedagioTarget
enum TipoNotaFiscalIntegrada ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Faturamento RemessaPallet
use EstadoCivil
use TipoFilial
use SituacaoFilial
use ModalidadePagamentoFrete
use TipoFavorecidoCIOT
use TipoPagamentoCIOT
use TipoVeiculo
use Escolaridade
use TipoOperacaoNotaFiscal
use UsoMaterial
use SituacaoNFeSefaz
use OrgaoEmissorRG
array ArrayOfNotaFiscal of NotaFiscal4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfNotaFiscalChave of NotaFiscalChave2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfCanhoto of Canhoto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
use ArrayOfVolume
array ArrayOfCanhotoAvulso of CanhotoAvulso2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfTokenNF of TokenNF2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
use ArrayOfLote
array ArrayOfProtocolos of Protocolos4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfNotaFiscal2 of NotaFiscal3 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
use ArrayOfComponenteAdicional
array ArrayOfDadosNotaFiscal of DadosNotaFiscal2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe
use ArrayOfDadosBancarios
use ArrayOfTipoOperacao
use ArrayOfModeloVeicular
use ArrayOfMotoristaContato
use ArrayOfMotorista
use ArrayOfCargaPedidoProduto
use ArrayOfAnexo
use ArrayOfContainer
use ArrayOfDivisaoCapacidadeModeloVeicular
use ArrayOfTransbordo
use ArrayOfSchedule
use StreamBody
use ArrayOfstring
use ArrayOfOrganizacao
use ArrayOfFiliais
array ArrayOfProduto of Produto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
use ArrayOfProdutoDivisaoCapacidade
use ArrayOfEquipamento
use ArrayOfVeiculo
use Certificado2
use DadosBancarios2
use Banco2
use GrupoPessoa2
use Empresa3
use Pessoa2
class PaginacaoOfProtocolosVQbIXuKl2 xml PaginacaoOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfProtocolosVQbIXuKl
  field Itens ArrayOfProtocolos items Protocolos
  field NumeroTotalDeRegistro Integer
class PaginacaoOfNotaFiscal6G1AQy_Sx2 xml PaginacaoOfNotaFiscal6G1AQy_Sx ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfNotaFiscal6G1AQy_Sx
  field Itens ArrayOfNotaFiscal items NotaFiscal
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCanhoto6G1AQy_Sx2 xml PaginacaoOfCanhoto6G1AQy_Sx ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCanhoto6G1AQy_Sx
  field Itens ArrayOfCanhoto items Canhoto
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2 xml PaginacaoOfCanhotoAvulso6G1AQy_Sx ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCanhotoAvulso6G1AQy_Sx
  field Itens ArrayOfCanhotoAvulso items CanhotoAvulso
  field NumeroTotalDeRegistro Integer
class PaginacaoOfDadosNotaFiscalgj5B5PAD2 xml PaginacaoOfDadosNotaFiscalgj5B5PAD ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfDadosNotaFiscalgj5B5PAD
  field Itens ArrayOfDadosNotaFiscal items DadosNotaFiscal
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 xml RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfNotaFiscal6G1AQy_Sx2
  field Status Boolean
use RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
use RetornoOfint2
use RetornoOfstring2
use RetornoOfboolean2
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 xml RetornoOfCanhotoNotaFiscal6G1AQy_Sx ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCanhotoNotaFiscal6G1AQy_Sx
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CanhotoNotaFiscal2
  field Status Boolean
use RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 xml RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCanhotoAvulso6G1AQy_Sx2
  field Status Boolean
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 xml RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCanhoto6G1AQy_Sx2
  field Status Boolean
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 xml RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfDadosNotaFiscalgj5B5PAD2
  field Status Boolean
use MesoRegiao2
use EnderecoDadosComplementares2
use Endereco2
use Regiao2
use Pais2
use Localidade2
use Empresa4
use TipoComunicacaoRastreador2
use Equipamento2
use Marca2
use SegmentoVeiculo2
use TecnologiaRastreador2
use Modelo2
use Proprietario2
class DadosNotaFiscal2 xml DadosNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe elem DadosNotaFiscal
  field Chave string
  field CodigoIntegracaoDestinatario string
  field CodigoIntegracaoEmitente string
  field Numero Integer
  field NumeroCarga string
  field Serie string
use Componente2
use ComponenteAdicional2
use FreteValor2
class Protocolos4 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos
  use campos:Protocolos
class NotaFiscal3 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem NotaFiscal
  use campos:NotaFiscal.2
class CanhotoNotaFiscal2 xml CanhotoNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem CanhotoNotaFiscal
  field Arquivo string
  field Extensao string
use NotaFiscalContabilizacao2
use Lote2
use Volume2
class CanhotoAvulso2 xml CanhotoAvulso ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem CanhotoAvulso
  field DataEmissao string
  field Destinatario Pessoa2
  field Numero Integer
  field PDF string
  field SituacaoCanhoto SituacaoCanhoto
use Canhoto2
class TokenNF2 xml TokenNF ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem TokenNF
  field AverbacaoNF Averbacao2
  field TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada
  field Token string
class NotaFiscalChave2 xml NotaFiscalChave ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem NotaFiscalChave
  field ChaveNFe string
  field NumeroFatura string
  field Status StatusNfe
  field TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada
use ValePedagio2
use ISS2
use ICMS2
use Organizacao2
use Filiais2
use PlanoDeConta2
use CentroResultado2
class EnderecoProduto2 xml EnderecoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos elem EnderecoProduto
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial2
  field NivelPrioridade Integer
class Filial2 xml Filial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial elem Filial
  use campos:Filial
use MarcaProduto2
class LinhaSeparacao2 xml LinhaSeparacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem LinhaSeparacao
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial2
  field NivelPrioridade Integer
  field Roteiriza Boolean
use FinalidadeProduto2
use ProdutoDivisaoCapacidade2
class Produto2 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem Produto
  use campos:Produto
use TipoEmbalagem2
use MotoristaContato2
use Anexo2
use CargaPedidoProduto2
use Porto2
use Averbacao2
use CentroCusto2
use TipoContainer2
use Container2
class Motorista2 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista
  use campos:Motorista.2
use TipoOperacao2
use TipoCargaEmbarcador2
use UnidadeDeMedida2.2
use ModeloVeicular2
use DivisaoCapacidadeModeloVeicular2
use Transbordo2
use Navio2
use PropostaComercial2
use TerminalPorto2
use Schedule2
use Viagem2
class Veiculo2 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado2
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field DataRetiradaCtrn string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DescricaoMarcaVeiculo string
  field DescricaoModeloVeiculo string
  field Equipamentos ArrayOfEquipamento items Equipamento
  field GrupoPessoaSegmento GrupoPessoa2
  field KilometragemAtual Integer
  field MaxGross Integer
  field Modelo Modelo2
  field ModeloVeicular ModeloVeicular2
  field MotivoBloqueio string
  field Motoristas ArrayOfMotorista items Motorista
  field NumeroCartaoValePedagio string
  field NumeroChassi string
  field NumeroContainer string
  field NumeroEquipamentoRastreador string
  field NumeroFrota string
  field NumeroMotor string
  field OrdemReboque Integer
  field Placa string
  field PossuiRastreador Boolean
  field PossuiTagValePedagio Boolean nillable
  field Proprietario Proprietario2
  field RNTC string
  field Reboques ArrayOfVeiculo items Veiculo
  field Renavam string
  field SegmentoVeiculo SegmentoVeiculo2
  field Tara Integer
  field TaraContainer Integer
  field TecnologiaRastreador TecnologiaRastreador2
  field TipoCarroceria TipoCarroceria
  field TipoComunicacaoRastreador TipoComunicacaoRastreador2
  field TipoPropriedadeVeiculo TipoPropriedadeVeiculo
  field TipoRodado TipoRodado
  field TipoTagValePedagio ModoCompraValePedagioTarget nillable
  field TipoVeiculo TipoVeiculo
  field Transportador Empresa3
  field UF string
  field ValorContainerAverbacao TXSDecimal
  field XCampo string
  field XTexto string
class NotaFiscal4 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem NotaFiscal2
  field AliquotaICMS TXSDecimal
  field BaseCalculoICMS TXSDecimal
  field BaseCalculoST TXSDecimal
  field CFOPPredominante string
  field Canhoto Canhoto2
  field Chave string
  field ChaveCTe string
  field ClassificacaoNFe ClassificacaoNFe nillable
  field CodigoIntegracaoCliente string
  field CodigoProduto string
  field Contabilizacao NotaFiscalContabilizacao2
  field Containeres ArrayOfContainer items Container
  field Cubagem TXSDecimal
  field DataEmissao string
  field DataEmissaoDT string
  field DataHoraCriacaoEmbrcador string
  field DataPrevisao string
  field DescricaoMercadoria string
  field Destinatario Pessoa2
  field DocumentoRecebidoViaNOTFIS Boolean
  field Emitente Pessoa2
  field Expedidor Pessoa2
  field GrauRisco string
  field IBGEInicioPrestacao string
  field InformacoesComplementares string
  field KMRota TXSDecimal
  field MasterBL string
  field MetroCubico TXSDecimal
  field ModalidadeFrete ModalidadePagamentoFrete
  field Modelo string
  field ModeloVeicular string
  field NCMPredominante string
  field NaturezaOP string
  field Numero Integer
  field NumeroCanhoto string
  field NumeroCarregamento string
  field NumeroControleCliente string
  field NumeroDT string
  field NumeroDocumentoEmbarcador string
  field NumeroOutroDocumento string
  field NumeroPedido string
  field NumeroReferenciaEDI string
  field NumeroRomaneio string
  field NumeroSolicitacao string
  field NumeroTransporte string
  field ObsPlaca string
  field ObsTransporte string
  field Observacao string
  field PINSuframa string
  field PesoAferido TXSDecimal
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field PesoMiligrama string
  field Produtos ArrayOfProduto items Produto
  field Protocolo Integer
  field QuantidadePallets TXSDecimal
  field Recebedor Pessoa2
  field Rota string
  field Serie string
  field SituacaoNFeSefaz SituacaoNFeSefaz
  field SubRota string
  field TipoCarga TipoCargaEmbarcador2
  field TipoDeCarga string
  field TipoDocumento string
  field TipoOperacao string
  field TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal
  field Tomador Pessoa2
  field Transportador Empresa3
  field Ultimos7DigitosNumeroPedido string
  field Valor TXSDecimal
  field ValorCOFINS TXSDecimal
  field ValorComponenteAdValorem TXSDecimal
  field ValorComponenteAdicionalEntrega TXSDecimal
  field ValorComponenteDescarga TXSDecimal
  field ValorComponenteFreteCrossDocking TXSDecimal
  field ValorComponentePedagio TXSDecimal
  field ValorDesconto TXSDecimal
  field ValorFrete TXSDecimal
  field ValorFreteLiquido TXSDecimal
  field ValorICMS TXSDecimal
  field ValorIPI TXSDecimal
  field ValorImpostoImportacao TXSDecimal
  field ValorOutros TXSDecimal
  field ValorPIS TXSDecimal
  field ValorST TXSDecimal
  field ValorSeguro TXSDecimal
  field ValorTotalProdutos TXSDecimal
  field Veiculo Veiculo2
  field Volumes ArrayOfVolume items Volume
  field VolumesTotal TXSDecimal
class Pedido2 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Pedido
  field CNPJsDestinatariosNaoAutorizados ArrayOfstring items string
  field CargaRefrigeradaPrecisaEnergia Boolean
  field CentroCusto CentroCusto2
  field CodigoBooking Integer
  field CodigoOrdemServico Integer
  field Container Container2
  field ContainerADefinir Boolean
  field ContemCargaPerigosa Boolean
  field ContemCargaRefrigerada Boolean
  field CubagemTotal TXSDecimal
  field DataFinalCarregamento string
  field DataInicioCarregamento string
  field DataPrevisaoEntrega string
  field DescricaoCarrierNavioViagem string
  field DescricaoTipoPropostaFeeder string
  field Destinatario Pessoa2
  field Destino Endereco2
  field Embarcador Pessoa2
  field EmpresaResponsavel Empresa4
  field ExecaoCap Boolean nillable
  field Expedidor Pessoa2
  field FormaAverbacaoCTE FormaAverbacaoCTE
  field NecessitaAverbacao Boolean
  field NotasFiscais ArrayOfNotaFiscal2 items NotaFiscal
  field NumeroBL string
  field NumeroBooking string
  field NumeroLacre1 string
  field NumeroLacre2 string
  field NumeroLacre3 string
  field NumeroOrdemServico string
  field NumeroPedido string
  field NumeroPedidoEmbarcador string
  field Observacao string
  field ObservacaoLocalEntrega string
  field ObservacaoProposta string
  field Ordem string
  field Origem Endereco2
  field PalletAgrupamento string
  field PedidoCancelado Boolean
  field PercentualADValorem TXSDecimal
  field PesoBruto TXSDecimal
  field PortoDestino Porto2
  field PortoOrigem Porto2
  field PossuiCTe Boolean
  field PossuiNFS Boolean
  field PossuiNFSManual Boolean
  field Produtos ArrayOfCargaPedidoProduto items CargaPedidoProduto
  field ProdutosPedido ArrayOfProduto items Produto
  field PropostaComercial PropostaComercial2
  field Protocolo Integer
  field ProvedorOS Pessoa2
  field QuantidadeConhecimentosTaxaDocumentacao Integer
  field QuantidadeContainerBooking Integer
  field QuantidadeTipoContainerReserva Integer
  field QuantidadeVolumes Integer
  field RealizarCobrancaTaxaDocumentacao Boolean
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field TaraContainer Integer
  field Temperatura string
  field TemperaturaObservacao string
  field TerminalPortoDestino TerminalPorto2
  field TerminalPortoOrigem TerminalPorto2
  field TipoCargaEmbarcador TipoCargaEmbarcador2
  field TipoContainerReserva TipoContainer2
  field TipoDocumentoAverbacao TipoDocumentoAverbacao
  field TipoOperacao TipoOperacao2
  field TipoPagamento TipoPagamento
  field TipoPropostaFeeder TipoPropostaFeeder
  field TipoRateio TipoEmissaoCTeDocumentos
  field TipoServicoCarga TipoServicoCarga nillable
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field Transbordo ArrayOfTransbordo items Transbordo
  field TransportadoraEmitente Empresa4
  field TransportadoraEmitentePedido Empresa3
  field UsarOutroEnderecoDestino Boolean
  field UsarOutroEnderecoOrigem Boolean
  field ValidarNumeroContainer Boolean
  field ValorDescarga TXSDecimal
  field ValorFrete FreteValor2
  field ValorFreteCalculado Boolean
  field ValorPedagio TXSDecimal
  field ValorTaxaDocumento TXSDecimal
  field ValorTotalPaletes TXSDecimal
  field Viagem Viagem2
  field ViagemJaFoiFinalizada Boolean
  field ViagemLongoCurso Viagem2
)";

// The operations in declared order: parameters as name:type, then the result.
const char* const operations = R"(
    BuscarNotasFiscaisVinculadas protocoloCarga:Integer protocoloPedido:Integer chaveCTe:string inicio:Integer limite:Integer -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2
    EnviarStreamImagemCanhoto imagem:StreamBody -> RetornoOfstring2
    EnviarImagemCanhotoLeituraOCR usuario:Integer tokenImagem:string -> RetornoOfboolean2
    EnviarImagemCanhoto latitude:string longitude:string usuario:Integer canhoto:Integer tokenImagem:string dataEntregaNotaCliente:TXSDateTime chaveNFe:string numeroNota:Integer serieNota:Integer cnpjCpfEmissor:string -> RetornoOfboolean2
    BuscarCargasAguardandoNotasFiscais inicio:Integer limite:Integer codigoTipoOperacao:string -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
    ConfirmarRecebimentoCargaAguardandoNotasFiscais protocolo:Protocolos4 -> RetornoOfboolean2
    EnviarArquivoXMLNFe arquivo:StreamBody -> RetornoOfstring2
    IntegrarNotasFiscais protocolo:Protocolos4 TokensXMLNotasFiscais:ArrayOfTokenNF -> RetornoOfboolean2
    IntegrarNotasFiscaisComAverbacaoeValePedagio protocolo:Protocolos4 TokensXMLNotasFiscais:ArrayOfTokenNF Averbacao:Averbacao2 ValePedagio:ValePedagio2 -> RetornoOfboolean2
    IntegrarNotaFiscal tokenXML:TokenNF2 -> RetornoOfint2
    InformarCancelamentoNotaFiscal protocoloNFe:Integer -> RetornoOfboolean2
    IntegrarNotaFiscalPorPedido Pedido:Pedido2 TokenXMLNotaFiscal:TokenNF2 -> RetornoOfboolean2
    SolicitarNotasFiscais protocoloCarga:Integer -> RetornoOfboolean2
    BuscarCanhotosAvulsos protocoloIntegracaoCarga:Integer inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2
    BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario inicio:Integer limite:Integer -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2
    ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario protocoloNFe:Integer -> RetornoOfboolean2
    ExcluirNotaFiscalPorChave protocolo:Protocolos4 chaveNFe:string -> RetornoOfboolean2
    ExcluirNotaFiscal protocolo:Protocolos4 protocoloNotaFiscal:Integer -> RetornoOfboolean2
    RemoverNotaFiscal notaFiscal:NotaFiscal3 -> RetornoOfboolean2
    InformarNotasFiscaisPorNumeroControle notasFiscais:ArrayOfNotaFiscal NumeroControle:string -> RetornoOfboolean2
    InformarDadosContabeisNotaFiscal notasFiscais:ArrayOfNotaFiscal -> RetornoOfboolean2
    IntegrarDadosNotasFiscais protocolo:Protocolos4 notasFiscais:ArrayOfNotaFiscal -> RetornoOfboolean2
    EnviarStreamImagemOcorrencia imagem:StreamBody -> RetornoOfstring2
    EnviarDigitalizacaoCanhoto canhotoIntegracao:Canhoto2 -> RetornoOfboolean2
    EnviarImagemOcorrencia usuario:Integer ocorrencia:Integer tokenImagem:string -> RetornoOfboolean2
    BuscarCanhotosNotasFiscaisDigitalizados inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2
    ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais protocolo:Integer -> RetornoOfboolean2
    BuscarCanhoto protocolo:Integer -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx2
    BuscarCanhotoPorChaveNFe chaveNFe:string -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx2
    SolicitarCancelamentoDoPedido protocoloIntegracaoPedido:Integer motivoDoCancelamento:string -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
    EnvioNFeColeta numeroOS:string numeroContainer:string taraContainer:TXSDecimal listaLacres:ArrayOfstring listaChaves:ArrayOfstring -> RetornoOfboolean2
    BuscarNotasPorNumeroCarga numerosCarga:ArrayOfstring dataCriacaoCargaInicial:string dataCriacaoCargaFinal:string codigoIntegracaoFilial:string destinatario:string codigoTipoOperacao:string -> RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2
    EnviarXMLNotaFiscal arquivo:StreamBody -> RetornoOfstring2
    VincularNotaFiscal protocolo:Protocolos4 listaNotasFiscaisChaves:ArrayOfNotaFiscalChave -> RetornoOfboolean2
)";

// Each class brings the item names of its array fields right after it.
const char* const typeOrder = R"(
    ArrayOfNotaFiscal ArrayOfNotaFiscalChave ArrayOfCanhoto ArrayOfVolume ArrayOfCanhotoAvulso ArrayOfTokenNF ArrayOfProtocolos ArrayOfNotaFiscal2 ArrayOfComponenteAdicional ArrayOfDadosNotaFiscal
    TipoTomador TipoPropostaFeeder UnidadeMedida TipoPessoa StatusNfe TipoComponenteFrete RetornoSolicitacaoCancelamento TipoDocumentoAverbacao TipoPagamento FormaAverbacaoCTE TipoProprietarioVeiculo TipoCompraValePedagio
    ArrayOfDadosBancarios ArrayOfTipoOperacao ArrayOfModeloVeicular
    DirecaoViagemMultimodal TipoCobrancaMultimodal TipoPropostaMultimodal ModalPropostaMultimodal TipoContaBanco TipoModeloVeicularCarga RegimeTributario TipoEmissaoCTeDocumentos ParametroRateioFormula TipoServicoMultimodal IndicadorIE TipoPropriedadeContainer
    Certificado2 Certificado
    StreamBody
    PaginacaoOfProtocolosVQbIXuKl2 PaginacaoOfProtocolosVQbIXuKl PaginacaoOfNotaFiscal6G1AQy_Sx2 PaginacaoOfNotaFiscal6G1AQy_Sx PaginacaoOfCanhoto6G1AQy_Sx2 PaginacaoOfCanhoto6G1AQy_Sx PaginacaoOfCanhotoAvulso6G1AQy_Sx2 PaginacaoOfCanhotoAvulso6G1AQy_Sx PaginacaoOfDadosNotaFiscalgj5B5PAD2 PaginacaoOfDadosNotaFiscalgj5B5PAD DadosBancarios2 DadosBancarios Banco2 Banco GrupoPessoa2 GrupoPessoa MesoRegiao2 MesoRegiao Empresa3 Empresa EnderecoDadosComplementares2 EnderecoDadosComplementares Endereco2 Endereco
    ArrayOfstring
    Localidade2 Localidade Regiao2 Regiao Pais2 Pais TipoComunicacaoRastreador2 TipoComunicacaoRastreador DadosNotaFiscal2 DadosNotaFiscal RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU RetornoOfint2 RetornoOfint RetornoOfstring2 RetornoOfstring RetornoOfboolean2 RetornoOfboolean Componente2 Componente Protocolos4 Protocolos RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 RetornoOfCanhotoNotaFiscal6G1AQy_Sx RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU CanhotoNotaFiscal2 CanhotoNotaFiscal NotaFiscalContabilizacao2 NotaFiscalContabilizacao
    TipoCanhoto ClassificacaoNFe SituacaoDigitalizacaoCanhoto
    ComponenteAdicional2 ComponenteAdicional FreteValor2 FreteValor ValePedagio2 ValePedagio ISS2 ISS Lote2 Lote Volume2 Volume Equipamento2 Equipamento ICMS2 ICMS
    SituacaoCanhoto
    CanhotoAvulso2 CanhotoAvulso Canhoto2 Canhoto
    TipoPropriedadeVeiculo TipoRodado TipoCarroceria TipoParentesco TipoMotorista TipoServicoCarga TipoEmbarcacao TipoInclusaoPedagioBaseCalculoICMS
    Empresa4 Empresa2
    ModoCompraValePedagioTarget TipoNotaFiscalIntegrada
    TokenNF2 TokenNF NotaFiscalChave2 NotaFiscalChave
    EstadoCivil TipoFilial SituacaoFilial ModalidadePagamentoFrete TipoFavorecidoCIOT TipoPagamentoCIOT
    Pessoa2 Pessoa
    TipoVeiculo
    Marca2 Marca
    Escolaridade TipoOperacaoNotaFiscal UsoMaterial SituacaoNFeSefaz
    Organizacao2 Organizacao Filiais2 Filiais
    ArrayOfOrganizacao ArrayOfProduto
    NotaFiscal3 NotaFiscal PlanoDeConta2 PlanoDeConta CentroResultado2 CentroResultado
    ArrayOfFiliais
    EnderecoProduto2 EnderecoProduto Filial2 Filial
    ArrayOfEquipamento
    SegmentoVeiculo2 SegmentoVeiculo TecnologiaRastreador2 TecnologiaRastreador
    ArrayOfVeiculo
    Modelo2 Modelo Proprietario2 Proprietario MarcaProduto2 MarcaProduto
    ArrayOfProdutoDivisaoCapacidade
    LinhaSeparacao2 LinhaSeparacao FinalidadeProduto2 FinalidadeProduto ProdutoDivisaoCapacidade2 ProdutoDivisaoCapacidade
    ArrayOfLote
    Produto2 Produto TipoEmbalagem2 TipoEmbalagem
    ArrayOfMotoristaContato
    MotoristaContato2 Anexo2
    ArrayOfMotorista ArrayOfCargaPedidoProduto
    CargaPedidoProduto2 CargaPedidoProduto Porto2 Averbacao2 CentroCusto2
    ArrayOfAnexo
    Veiculo2 Veiculo TipoContainer2 Container2
    OrgaoEmissorRG
    Motorista2
    ArrayOfContainer
    NotaFiscal4 NotaFiscal2 TipoOperacao2 TipoCargaEmbarcador2 UnidadeDeMedida2
    ArrayOfDivisaoCapacidadeModeloVeicular
    ModeloVeicular2 DivisaoCapacidadeModeloVeicular2
    TipoCargaEmbarcador Anexo TipoOperacao DivisaoCapacidadeModeloVeicular UnidadeDeMedida CentroCusto Porto Averbacao Motorista MotoristaContato ModeloVeicular
    Transbordo2 Transbordo Navio2 Navio
    ArrayOfTransbordo
    Pedido2 Pedido PropostaComercial2 PropostaComercial TerminalPorto2 TerminalPorto
    Container TipoContainer
    Schedule2 Schedule
    ArrayOfSchedule
    Viagem2 Viagem
)";

}  // namespace

// Runs in three steps: load the schema, register the port, register the types. The schema has to
// come first because both later steps read it, the port through the parameter rule and the types
// directly. Nothing is returned and no exception is caught here, so an exception in one step
// reaches the caller with the earlier steps already done and the later ones skipped; one thrown
// while loading leaves neither port nor types registered by this function. It keeps no note of
// having run, so a second call goes through the same steps again.
void RegistraWSNFe() {
    // Names may be used before they are described: ArrayOfNotaFiscal near the top holds
    // NotaFiscal4, whose fields come close to the end. A "use" line gives a name without its
    // fields, so that name must be known to the loader by the time this runs. Where two types
    // share an XML name, the internal names keep them apart: ArrayOfNotaFiscal holds NotaFiscal4
    // and ArrayOfNotaFiscal2 holds NotaFiscal3, yet both are written as ArrayOfNotaFiscal and
    // differ by namespace. Operations must use the internal name, or they pick the other invoice
    // layout. The reference is shared by the rule below and the type registration.
    const Schema& schema = LoadKept(table);
    // Integers and decimals travel unregistered; the byte stream carries its
    // namespace without the nillable flag.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        // The tests compare the exact, case-sensitive spelling used in the operations text, and
        // the first match wins. A numeric type under another spelling, such as int, would miss
        // this line and end up in the last return, where it is looked up in the schema as a
        // described type. Example: EnviarImagemCanhoto has ten parameters, and its four Integer
        // ones (usuario, canhoto, numeroNota, serieNota) leave here with false, no attributes and
        // 0. The only decimal parameter is taraContainer of EnvioNFeColeta.
        if (type == "Integer" || type == "TXSDecimal") return {false, {}, 0};
        // Texts and date-times are registered, unlike the numbers above, but with an empty
        // attribute set: they are built-in types, so no namespace is looked up for them in the
        // schema. In EnviarImagemCanhoto the remaining six of the ten parameters stop here, namely
        // five strings and the date-time dataEntregaNotaCliente. Only the bare string type
        // matches; a list of strings is ArrayOfstring, a different name, and goes on to the last
        // return.
        if (type == "string" || type == "TXSDateTime") return {true, {}, 4};
        // This test must stay ahead of the general return, which would also accept StreamBody but
        // ask for its attributes without the false argument and give 4 instead of 0. It serves the
        // upload operations EnviarStreamImagemCanhoto, EnviarArquivoXMLNFe,
        // EnviarStreamImagemOcorrencia and EnviarXMLNotaFiscal, and in each of them the stream is
        // the sole parameter. The match is on the type and not on the parameter name, which is
        // imagem in two of them and arquivo in the other two.
        if (type == "StreamBody") return {true, TypeAttributes(schema, type, false), 0};
        // Whatever is left is taken to be a class or array that the schema can describe, so a new
        // parameter type needs an entry in the table before an operation uses it. The operations
        // have no Boolean or enum parameter at present; adding one would bring it here too, as no
        // earlier test names them. Example: in EnvioNFeColeta, numeroOS and numeroContainer stop
        // at the string test, taraContainer at the numeric one, and the lists listaLacres and
        // listaChaves arrive here as ArrayOfstring. IntegrarNotasFiscaisComAverbacaoeValePedagio
        // sends all four of its parameters here.
        return {true, TypeAttributes(schema, type), 4};
    };
    // The same operations text is read twice, once for the declared list inside the port
    // description and once for the platform list that applies the rule, so an edit to that text
    // reaches both and they cannot drift apart. The placeholder in the action template stands for
    // the operation name, so BuscarCanhoto gets an action ending in INFe/BuscarCanhoto; renaming
    // an operation therefore changes what clients must send. The namespace given to the platform
    // list is the one that the RetornoOf and PaginacaoOf classes written out in the table declare.
    // The interface name, identifier and namespaces are part of the contract with existing
    // clients.
    RegisterPort({"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/INFe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    // The order text is spread over indented lines for reading only; what counts is the sequence
    // of words, so line breaks and indentation must act as plain separators. A class appears there
    // under its internal name and again under its element name, as in Protocolos4 followed by
    // Protocolos. The two need not be neighbours: Motorista2 comes well before Motorista.
    // NotaFiscal4 is paired with NotaFiscal2 because NotaFiscal already belongs to NotaFiscal3, so
    // swapping these names would tie an element to the wrong layout. A type added to the table
    // needs its names placed in this list as well.
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::nfe
