// The declarations of the cargo service ICargas: its enumerations, its list
// types and its message classes by subject, in the table form the declaration
// loader reads. Field order is the service's own and is never sorted.
#include <iterator>

#include "services/cargas/WSCargas.h"
#include "services/common/TiposCompartilhados.h"

namespace services::cargas {

namespace {
// enumerations
const char* const tabela00[] = {
    R"T(
use TipoServico
use TipoCTE
use StatusMDFe
use TipoDocumentoCTe
use TipoDocumentoAnulacao
use OpcaoSimNao
use TipoAverbacaoCTe
use TipoPagamento
use TipoDocumentoAverbacao
use FormaAverbacaoCTE
use StatusAverbacaoCTe
use TipoTomador
use TipoPropostaFeeder
use TipoSeguro
enum TipoRateioProdutos ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Peso Valor
use TipoImpressao
use TipoAmbiente
use TipoProprietarioVeiculo
use TipoPessoa
use UnidadeMedida2
enum TipoTipoSubareaCliente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Portaria Patio Estacionamento Balanca Carregamento Descarregamento
enum TipoIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformada NaoPossuiIntegracao Avior FTP Email Avon Natura OpenTech AngelLira SemParar BrasilRisk Buonny NOX Carrefour GoldenService GPA CIOT BuonnyRNTRC Ortec APIGoogle RavizEzevividazCIOT Magalog MundialRisk DiariaMotoristaProprio Piracanjuba OnixSat Trafegus Marfrig Minerva Sascar Logiun InteliPost GPAMDFe Target Raster GPAEscrituracaoCTe RavizEzevividaz MagalogMDFe Omnilink Autotrac QuintrelFourKites Digibee Sighra Telerisco Krona CargoX BrasilRiskGestao PH Infolog Ravex SmartTracking MagalogEscrituracao Riachuelo Boticario MercadoLivre Repom MixTelematics SaintGobain Toledo A52 Intercement Adagio PagBem Trizy ANTT Qbit AX Sefaz Positron Ultragaz GVSAT Kaboo SAD Correios SystemSat Getrak Michelin KuehneNagel Dansales DBTrans Emillenium DTe MicDta VTEX TelhaNorte Vtrack QualP CadastrosMulti Totvs Gadle Cobasi A2 Pamcard Onetrust MarfrigOrdemEmbarque InforDoc Sintegra Isis Magalu GSW DPA DPACiot CTASmart Havan Frota162 Dexco Spytruck Intercab Link RastreamentoCSX Traffilog Protheus Quintrel NSTech Simonetti Marisa Deca
enum TipoUltimoPontoRoteirizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Retornando AteOrigem PontoMaisDistante
enum Vazio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Ida Volta
use TipoModal
enum TipoArea ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Raio Poligono Ponto
use ModoCompraValePedagioTarget
use TipoVeiculo
use TipoMotorista
use TipoParentesco
use TipoRodado
use TipoPropriedadeVeiculo
use TipoCarroceria
use TipoPropriedadeContainer
enum SituacaoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaLogistica Nova CalculoFrete AgTransportador AgNFe PendeciaDocumentos AgImpressaoDocumentos ProntoTransporte EmTransporte LiberadoPagamento Encerrada Cancelada AgIntegracao EmTransbordo Anulada Todas PermiteCTeManual
enum SituacaoCancelamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : AgConfirmacao EmCancelamento Cancelada RejeicaoCancelamento Anulada Reprovada AgCancelamentoMDFe AgCancelamentoAverbacaoMDFe AgCancelamentoCTe AgCancelamentoAverbacaoCTe AgIntegracao FinalizandoCancelamento AgAprovacaoSolicitacao SolicitacaoReprovada
use TipoComponenteFrete
enum AcondicionamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Paletizado Estivado Pendurado Granel Outros
use SituacaoCTeSefaz
enum TipoCancelamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Cancelamento Anulacao
use DirecaoViagemMultimodal
use UsoMaterial
use SituacaoFilial
use TipoInclusaoPedagioBaseCalculoICMS
use TipoEmbarcacao
use TipoServicoCarga
use TipoOperacaoNotaFiscal
use EstadoCivil
enum DiaSemana ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Domingo Segunda Terca Quarta Quinta Sexta Sabado
use TipoFilial
use TipoFavorecidoCIOT
use TipoEmissaoCTeDocumentos
use RegimeTributario
use Escolaridade
use TipoContaBanco
use TipoPagamentoCIOT
use ParametroRateioFormula
use TipoCobrancaMultimodal
use ModalPropostaMultimodal
use TipoModeloVeicularCarga
use IndicadorIE
)T",
    R"T(
use TipoServicoMultimodal
use TipoPropostaMultimodal
enum IndicativoColetaEntrega ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado Coleta Entrega
enum TipoComercial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoComercial Vendedor Gerente Supervisor GerenteNacional GerenteRede GerenteArea Promotor SupervisorRirura
enum SituacaoRetornoFreteRota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos FreteValido TabelaNaoEncontrada NaoEncontrouTipoCarga NaoEncontrouModeloVeicularCarga MaisQueUmaTabelaParaRota
use TipoCanhoto
use SituacaoDigitalizacaoCanhoto
use SituacaoCanhoto
enum FretePrepaid ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Collect Prepaid PrepaidAbroad
use TipoTrafego
use FerroviaResponsavel
use InformacaoManuseio
use UnidadeDeMedidaCTeAereo
use TipoOutroDocumento
use ModeloNotaFiscal
use ClassificacaoNFe
enum TipoIMO ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos ApenasIMO TodosDocumentos
enum SituacaoTrackingDocumentacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos SemRegistros TodosRegistros
enum TipoProbe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Probe Termografo
enum SituacaoAlteracaoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : AguardandoAprovacao AguardandoAprovacaoTransportador Aprovada Reprovada
use RetornoSolicitacaoCancelamento
enum TipoTrackingDocumentacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Cabotagem Feeder
enum TipoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Entrega Coleta Reentrega
enum PagamentoMaritimo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Collect Prepaid PrepaidAbroad
use SituacaoNFeSefaz
use ModalidadePagamentoFrete
enum TipoCalculoCargaFracionada ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Tonelada MetroCubito
enum StatusPedidoEmbarcador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos NaoDefinido Aberto BloqueadoPorRegra BloqueadoPorVerba AguardandoSalesForce Liberado Encerrado
enum StatusEXP ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido AguardandoDistrib PEGerado EXPCancelada PEParcialGerado EXPEXPParcialDistrib Distrib PVGerado
use OrgaoEmissorRG
)T"};
// list types
const char* const tabela01[] = {
    R"T(
array ArrayOfMotorista3 of Motorista5 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
use ArrayOfObservacao2
use ArrayOfDocumentoAnteriorPapel
use ArrayOfDocumentoAnterior
use ArrayOfModalAquaviarioContainer
use ArrayOfSeguro
use ArrayOfQuantidadeCarga
use ArrayOfProdutoPerigoso
use ArrayOfModalAquaviarioContainerDocumento
use ArrayOfOutroDocumento
use ArrayOfNFe
use ArrayOfObservacao
array ArrayOfNotaFiscal3 of NotaFiscal6 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfCTe of CTe3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
use ArrayOfModalMultimodalContainer
use ArrayOfModalMultimodalContainerDocumento
use ArrayOfModalFerroviarioFerrovia
use ArrayOfModalAereoManuseio
use ArrayOfModalAquaviarioBalsa
use ArrayOfTipoOperacao
use ArrayOfModeloVeicular
use ArrayOfContainer
use ArrayOfAnexo
array ArrayOfMotorista2 of Motorista6 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
use ArrayOfCargaPedidoProduto
use ArrayOfTransbordo
array ArrayOfDistribuicao of Distribuicao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
use ArrayOfSchedule
array ArrayOfBlocoCarregamento2 of BlocoCarregamento4 xml ArrayOfBlocoCarregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTipoCargaEmbarcador of TipoCargaEmbarcador2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
use ArrayOfDivisaoCapacidadeModeloVeicular
use ArrayOfMotoristaContato
array ArrayOfEDINotfis of EDINotfis2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfFreteNegociadoAprovador of FreteNegociadoAprovador2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfCarregamento of Carregamento3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfBlocoCarregamento of BlocoCarregamento3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
use ArrayOfContaContabil
array ArrayOfDocumentacao of Documentacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
array ArrayOfProtocolos of Protocolos3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
array ArrayOfDiaSemana of DiaSemana ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores
use ArrayOfComponenteAdicional
use ArrayOfEquipamento
array ArrayOfVeiculo2 of Veiculo4 xml ArrayOfVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfSubareaCliente of SubareaCliente2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica
use ArrayOfVolume
array ArrayOfNotaFiscal2 of NotaFiscal5 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
use ArrayOfLote
array ArrayOfProduto of Produto3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfBlocosPedidosCarregamento of BlocosPedidosCarregamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfRateioFreteProdutoComponentes of RateioFreteProdutoComponentes2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
use ArrayOfProdutoDivisaoCapacidade
array ArrayOfRateioFreteProduto of RateioFreteProduto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
use ArrayOfDadosBancarios
use ArrayOfCTeAnteriorNota
array ArrayOfCTe2 of CTe4 xml ArrayOfCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
use ArrayOfCTeAnterior
use ArrayOfDocumentosCTe
array ArrayOfPedido of Pedido7 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfNotaFiscal of NotaFiscal4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCarga of Carga4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfPracaValePedagio of PracaValePedagio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCargaPreCalculoFreteDadosPedido of CargaPreCalculoFreteDadosPedido2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCargaIntegracao of CargaIntegracao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCargaAgrupadaAguardandoIntegracao of CargaAgrupadaAguardandoIntegracao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfValePedagio of ValePedagio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCargaFilhaAguardandoIntegracao of CargaFilhaAguardandoIntegracao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfCargaSituacao of CargaSituacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfPostagemCorreios of PostagemCorreios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfProtocolos2 of Protocolos4 xml ArrayOfProtocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfPedidoAgrupamento of PedidoAgrupamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
array ArrayOfRoteirizacao of Roteirizacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
array ArrayOfDocumento of Documento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo
array ArrayOfPedido3 of Pedido6 xml ArrayOfPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo
array ArrayOfCargaCancelamento of CargaCancelamento3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento
array ArrayOfEnvioCancelamentoCTe of EnvioCancelamentoCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento
array ArrayOfEnvioCancelamentoAverbacaoCTe of EnvioCancelamentoAverbacaoCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento
array ArrayOfPedido4 of Pedido8 xml ArrayOfPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
array ArrayOfProduto2 of Produto4 xml ArrayOfProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
array ArrayOfAtualizacaoStatusEtapa of AtualizacaoStatusEtapa2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio
use ArrayOfOrganizacao
array ArrayOfRetornoAlteracaoPedido of RetornoAlteracaoPedido2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
use ArrayOfFiliais
array ArrayOfVeiculo of Veiculo3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
array ArrayOfMotorista of Motorista4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
array ArrayOfPedido2 of Pedido5 xml ArrayOfPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo
array ArrayOfStage of Stage2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo
use ArrayOfstring
array ArrayOfanyType of Variant ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
use ArrayOfint
)T"};
// vehicle, driver, company and place records
const char* const tabela02[] = {
    R"T(
class Veiculo3 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest elem Veiculo
  field Placa string
  field Reboques ArrayOfVeiculo items Veiculo
use Marca2
use Modelo2
use SegmentoVeiculo2
use TecnologiaRastreador2
use TipoComunicacaoRastreador2
class Motorista4 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest elem Motorista
  field CPF string
  field Nome string
class Motorista5 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Motorista2
  use campos:Motorista.1
use Certificado2
class CentroResultado3 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado
  field Codigo Integer
  field Descricao string
class Equipamento2 xml Equipamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Equipamento
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeTanque TXSDecimal
  field CentroResultado CentroResultado3
  field Chassi string
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field Descricao string
  field Hodometro TXSDecimal
  field Horimetro TXSDecimal
  field Marca string
  field Modelo string
  field Numero string
  field Renavan string
  field Segmento string
use Empresa4
class Filial3 xml Filial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Filial
  field CNPJ string
  field Codigo Integer
  field NomeFantasia string
  field RazaoSocial string
use Filiais2
use Banco2
use Organizacao2
use Regiao2
use MesoRegiao2
use Pais2
use Localidade2
class Fronteira2 xml Fronteira ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica elem Fronteira
  field CodigoFronteiraEmbarcador string
  field CodigoIntegracao string
  field Descricao string
  field FronteiraOutroLado Fronteira2
  field Localidade Localidade2
class SubareaCliente2 xml SubareaCliente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica elem SubareaCliente
  field Area string
  field Codigo Integer
  field CodigoCliente Double
  field Descricao string
  field TipoSubarea TipoTipoSubareaCliente
class UnidadeNegocio2 xml UnidadeNegocio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem UnidadeNegocio
  field CodigoIntegracao string
  field Descricao string
class CodigosIntegracao2 xml CodigosIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CodigosIntegracao
  field CodigoIntegracaoFilial string
  field NumeroCarga string
  field NumeroPedidoEmbarcador string
use PlanoDeConta2
class TipoDT2 xml TipoDT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem TipoDT
  field CodigoIntegracao string
  field Descricao string
class InformacoesAdicionais2 xml InformacoesAdicionais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem InformacoesAdicionais
  field GlobalStatus string
)T"};
// load and order records, cancellations and tolls
const char* const tabela03[] = {
    R"T(
class Documento2 xml Documento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo elem Documento
  field ChaveCTe string
  field CodigoMensagem string
  field Mensagem string
  field Status string
class Protocolos3 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos elem Protocolos
  field Protocolo Int64
use TipoCargaEmbarcador2
class TipoPercurso2 xml TipoPercurso ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem TipoPercurso
  field Codigo Integer
  field Descricao string
class AtualizacaoStatusEtapa2 xml AtualizacaoStatusEtapa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio elem AtualizacaoStatusEtapa
  field Data string
  field Hora string
  field Status string
class BlocoCarregamento3 xml BlocoCarregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga elem BlocoCarregamento
  field Bloco string
  field Codigo Integer
class BlocosPedidosCarregamento2 xml BlocosPedidosCarregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem BlocosPedidosCarregamento
  field BlocosCarregamento ArrayOfBlocoCarregamento items BlocoCarregamento
  field ProtocoloPedido Integer
class Pedido6 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo elem Pedido2
  field CTe ArrayOfDocumento items Documento
  field NFSe ArrayOfDocumento items Documento
  field NumeroPedidoEmbarcador string
  field Protocolo Integer
class AjusteDatasPedido2 xml AjusteDatasPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem AjusteDatasPedido
  field DataPrevisaoEntrega string
  field DataValidade string
  field ProtocoloPedido Integer
use NotaFiscalContabilizacao2
use Volume2
class Especie2 xml Especie ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Especie
  field Codigo string
  field Descricao string
use Lote2
use FinalidadeProduto2
use MarcaProduto2
class Carga3 xml Carga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo elem Carga
  field NumeroCarga string
  field Pedidos ArrayOfPedido3 items Pedido
  field Protocolo Integer
  field Situacao string
class EnvioCancelamentoCTe2 xml EnvioCancelamentoCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento elem EnvioCancelamentoCTe
  field Cancelado string
  field ChaveCTe string
  field DataAnulacao TXSDateTime nillable
  field DataCancelamento TXSDateTime nillable
  field DataRetornoSefaz TXSDateTime nillable
  field MensagemRetornoSefaz string
  field ObservacaoCancelamento string
  field ProtocoloCancelamentoInutilizacao string
  field Status string
class EnvioCancelamentoAverbacaoCTe2 xml EnvioCancelamentoAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento elem EnvioCancelamentoAverbacaoCTe
  field ChaveCTe string
  field CodigoIntegracao Integer
  field CodigoRetorno string
  field DataRetorno TXSDateTime nillable
  field MensagemRetorno string
  field Protocolo string
  field Status StatusAverbacaoCTe
  field Tipo TipoAverbacaoCTe
class JustificativaCancelamento2 xml JustificativaCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento elem JustificativaCancelamento
  field Codigo Integer
  field CodigoIntegradao string
  field Descricao string
class Justificativa2 xml Justificativa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem Justificativa
  field Codigo Integer
  field CodigoIntegradao string
  field Descricao string
class EnvioCancelamentoCarga2 xml EnvioCancelamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento elem EnvioCancelamentoCarga
  field AverbacaoCTes ArrayOfEnvioCancelamentoAverbacaoCTe items EnvioCancelamentoAverbacaoCTe
  field CTes ArrayOfEnvioCancelamentoCTe items EnvioCancelamentoCTe
  field CancelarDocumentosEmitidosNoEmbarcador Boolean
  field DataCancelamento TXSDateTime nillable
  field DuplicarCarga Boolean
  field EnviouAverbacoesCTesParaCancelamento Boolean
  field Justificativa Justificativa2
  field JustificativaCancelamento JustificativaCancelamento2
  field LiberarPedidosParaMontagemCarga Boolean
  field MotivoCancelamento string
  field OperadorResponsavel string
  field ProtocoloCarga Integer
  field Situacao SituacaoCancelamentoCarga
  field SituacaoCargaNoCancelamento SituacaoCarga
  field Tipo TipoCancelamentoCarga
  field Usuario string
class CargaCancelamento3 xml CargaCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento elem CargaCancelamento
  field DataCancelamento TXSDateTime nillable
  field MotivoCancelamento string
  field PossuiDocumentoCancelado Boolean
  field ProtocoloCancelamento Integer
  field ProtocoloCarga Integer
class CargaSituacao2 xml CargaSituacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaSituacao
  field Mensagem string
  field NumeroCarga string
  field ProtocoloCarga Integer
  field SituacaoCarga SituacaoCarga
class CargaFilhaAguardandoIntegracao2 xml CargaFilhaAguardandoIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaFilhaAguardandoIntegracao
  field ProtocoloCarga Integer
class CargaAgrupadaAguardandoIntegracao2 xml CargaAgrupadaAguardandoIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaAgrupadaAguardandoIntegracao
  field CargasFilhas ArrayOfCargaFilhaAguardandoIntegracao items CargaFilhaAguardandoIntegracao
  field ProtocoloCarga Integer
class CargaPreCalculoFreteDadosPedido2 xml CargaPreCalculoFreteDadosPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaPreCalculoFreteDadosPedido
  field PesoCargaPedido TXSDecimal
  field ProtocoloPedido Integer
class CargaPreCalculoFrete2 xml CargaPreCalculoFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaPreCalculoFrete
  field DadosPedidos ArrayOfCargaPreCalculoFreteDadosPedido items CargaPreCalculoFreteDadosPedido
  field ProtocoloCarga Integer
  field ProtocoloTipoOperacao string
class CargaRotaFrete2 xml CargaRotaFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaRotaFrete
  field Polilinha string
  field ProtocoloCarga Integer
  field TempoViagemMinutos Integer
  field TipoUltimoPontoRoteirizacao TipoUltimoPontoRoteirizacao nillable
class PracaValePedagio2 xml PracaValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem PracaValePedagio
  field CodigoPraca Integer
  field ConcessionariaCodigo Integer
  field ConcessionariaNome string
  field NomePraca string
  field NomeRodovia string
  field Valor TXSDecimal
class ValePedagio2 xml ValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem ValePedagio
  field CompraComEixosSuspensos Boolean
  field NumeroValePedagio string
  field Observacao string
  field PracasValePedagio ArrayOfPracaValePedagio items PracaValePedagio
  field ProtocoloCarga Integer
  field QuantidadeEixos Integer
  field TipoIntegradora TipoIntegracao
  field ValorTotalValePedagio TXSDecimal
)T"};
// bookings and simple reply envelopes
const char* const tabela04[] = {
    R"T(
class RetornoBooking2 xml RetornoBooking ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem RetornoBooking
  field CodigoMensagem Integer
  field Mensagem string
  field ProtocoloReferencia string
  field Status Boolean
class BookingPortageFreight2 xml BookingPortageFreight ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingPortageFreight required
  field BookingDate TXSDateTime
  field BookingNumber Integer
  field Despachante string
  field PortOfLoading string
  field PortOfLoadingETS TXSDateTime
  field PortOfDischargeETA TXSDateTime
  field RevisionOfDeparture TXSDateTime
  field Departure TXSDateTime
  field RevisionArrival TXSDateTime
  field FinalArrival TXSDateTime
  field GateOutDestination TXSDateTime
  field ShippingLineSCACCode string
  field OceanBLNo string
  field VoyageNo string
  field VesselName string
  field ShipmentMovement Integer
  field CargoDeadline TXSDateTime
  field DraftDeadline TXSDateTime
class BookingPortageRoutingInformation2 xml BookingPortageRoutingInformation ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingPortageRoutingInformation required
  field RoutingCode Integer
  field VoyageNo Integer
  field VesselName string
  field PortOfoadingLocation string
  field PortOfLoading TXSDateTime
  field PortOfDischargLocation string
  field PortOfDischarge TXSDateTime
class BookingPortageCargoDetails2 xml BookingPortageCargoDetails ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingPortageCargoDetails required
  field TotalNumberOfPackages Integer
class BookingPortage2 xml BookingPortage ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingPortage required
  field Freight BookingPortageFreight2
  field RoutingInformation BookingPortageRoutingInformation2
  field CargoDetails BookingPortageCargoDetails2
class BookingContainerDetails2 xml BookingContainerDetails ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingContainerDetails required
  field EmptyGate TXSDateTime
  field TerminalName string
  field ContainerAtCY TXSDateTime
  field ContainerNumber string
  field SealNumber string
  field EmptyGateInDestination TXSDateTime
class BookingContainer2 xml BookingContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingContainer required
  field ContainerDetails BookingContainerDetails2
class BookingStatusMaritme2 xml BookingStatusMaritme ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingStatusMaritme required
  field StatusCode string
  field StatusDateTime TXSDateTime
  field UTCTimeDifference string
  field StatusLocation string
  field StatusRemarks string
class BookingStatusAir2 xml BookingStatusAir ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingStatusAir required
  field StatusCode string
  field StatusDateTime TXSDateTime
  field UTCTimeDifference string
  field StatusLocation string
class EmbarqueContainer2 xml EmbarqueContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem EmbarqueContainer
  field CodigoIntegracaoContainer string
  field DataEmbarque string
  field Descricao string
class Despachante2 xml Despachante ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Despachante
  field Codigo string
  field Descricao string
class PortoViagem2 xml PortoViagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem PortoViagem
  field Codigo string
  field Descricao string
  field Pais string
  field SiglaPais string
class NavioViagem2 xml NavioViagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem NavioViagem
  field Codigo string
  field DataDeadLCarga string
  field DataDeadLine string
  field Nome string
class InLand2 xml InLand ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem InLand
  field Codigo string
  field Descricao string
class ViaTransporte2 xml ViaTransporte ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem ViaTransporte
  field Codigo string
  field Descricao string
class PaginacaoOfProtocolosoGuvdyq52 xml PaginacaoOfProtocolosoGuvdyq5 ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfProtocolosoGuvdyq5
  field Itens ArrayOfProtocolos items Protocolos
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 xml RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfProtocolosoGuvdyq52
  field Status Boolean
use PaginacaoOfint2
use RetornoOfPaginacaoOfint51p1vPsU2
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2 xml RetornoOfArrayOfCargaSituacaoVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfCargaSituacaoVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfCargaSituacao items CargaSituacao
  field Status Boolean
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2 xml RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfCargaAgrupadaAguardandoIntegracao items CargaAgrupadaAguardandoIntegracao
  field Status Boolean
class PaginacaoOfValePedagioVQbIXuKl2 xml PaginacaoOfValePedagioVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfValePedagioVQbIXuKl
  field Itens ArrayOfValePedagio items ValePedagio
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 xml RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfValePedagioVQbIXuKl2
  field Status Boolean
class RetornoOfCargapqvO6z3K2 xml RetornoOfCargapqvO6z3K ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCargapqvO6z3K
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Carga3
  field Status Boolean
class RetornoOfArrayOfstringuHEDJ7Dj2 xml RetornoOfArrayOfstringuHEDJ7Dj ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfstringuHEDJ7Dj
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfstring items string
  field Status Boolean
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 xml RetornoOfArrayOfCargaCancelamentog6I2ue_Sm ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfCargaCancelamento items CargaCancelamento
  field Status Boolean
use RetornoOfint2
use RetornoOfboolean2
use RetornoOfstring2
)T"};
// addresses, clients, branches and channels
const char* const tabela05[] = {
    R"T(
use EnderecoDadosComplementares2
use Endereco2
class Cliente2 xml Cliente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Cliente
  field Area string
  field Bairro string
  field CEP string
  field CPFCNPJ string
  field Cidade string
  field Cidades ArrayOfanyType items anyType
  field ClassificacaoPessoaCor string
  field Codigo Double
  field CodigoAtividade Integer
  field CodigoIntegracao string
  field CodigoPais Integer
  field Complemento string
  field DataCadastro string
  field DescricaoAtividade string
  field DescricaoPais string
  field Emails string
  field EmailsContador string
  field EmailsContato string
  field EmailsTransportador string
  field Endereco string
  field Exportacao Boolean
  field IM string
  field InscricaoSuframa string
  field Latitude Double
  field Localidade Integer
  field Longitude Double
  field Nome string
  field NomeFantasia string
  field Numero string
  field NumeroDocumentoExportacao string
  field PontoTransbordo Boolean
  field RGIE string
  field Raio Integer
  field RazaoSocial string
  field SalvarEndereco Boolean
  field SiglaPais string
  field StatusEmails Boolean
  field StatusEmailsContador Boolean
  field StatusEmailsContato Boolean
  field StatusEmailsTransportador Boolean
  field Subareas ArrayOfSubareaCliente items SubareaCliente
  field Telefone1 string
  field Telefone2 string
  field Tipo string
  field TipoArea TipoArea
  field UF string
class Filial4 xml Filial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial elem Filial2
  use campos:Filial
class CanalEntrega2 xml CanalEntrega ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem CanalEntrega
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial4
class CanalVenda2 xml CanalVenda ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem CanalVenda
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial4
class LinhaSeparacao2 xml LinhaSeparacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem LinhaSeparacao
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial4
  field NivelPrioridade Integer
  field Roteiriza Boolean
class EnderecoProduto2 xml EnderecoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos elem EnderecoProduto
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial4
  field NivelPrioridade Integer
use Canhoto2
)T"};
// CT-e parts and transport modals
const char* const tabela06[] = {
    R"T(
use InformacaoModal2
use InformacaoCarga2
use Duplicata2
class CTeComplementar2 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeComplementar
  field ChaveCTeComplementado string
use CTeAnulacao2
use CTeSubstituicao2
class Observacao3 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Observacao2
  field Campo string
  field Texto string
use ModalAquaviarioBalsa2
use ModalAquaviario2
use ModalAquaviarioContainerDocumento2
use ModalAquaviarioContainer2
use ModalFerroviarioFerrovia2
use ModalFerroviario2
use ModalAereoManuseio2
use ModalAereo2
use ModalDutoviario2
use ModalMultimodalContainerDocumento2
use ModalMultimodalContainer2
use ModalMultimodal2
)T"};
// CT-e documents, quantities, insurance, accounting and freight components
const char* const tabela07[] = {
    R"T(
class NotaFiscal6 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NotaFiscal3
  use campos:NotaFiscal.1
use OutroDocumento2
use UnidadeMedida3
use QuantidadeCarga2
use ProdutoPerigoso2
use Seguro2
use ContaContabil2
class CentroResultado4 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem CentroResultado2
  field CodigoIntegracao string
  field Valor TXSDecimal
class Observacao4 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe elem Observacao
  field Descricao string
  field Identificador string
use DocumentosCTe2
use CTeAnteriorNota2
use CTeAnterior2
class FreteRota2 xml FreteRota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem FreteRota
  field Codigo string
  field DescricaoDestinos string
  field Destino string
  field ModeloVeicularCarga string
  field Origem string
  field Tabela string
  field TipoCarga string
  field ValorFrete TXSDecimal
  field ValorFreteAPagar TXSDecimal
  field ValorFreteLeilao TXSDecimal
  field ValorFreteOperador TXSDecimal
  field ValorFreteTabelaFrete TXSDecimal
  field ValorPedagio TXSDecimal
  field rotaSemFrete Variant
  field situacao SituacaoRetornoFreteRota
  field tabelas Variant
use Componente2
use ComponenteAdicional2
use PropostaComercial2
use CargaPedidoProduto2
)T"};
// maritime data, booking receipt, postage, cancellation replies and containers
const char* const tabela08[] = {
    R"T(
class DadosTransporteMaritimo2 xml DadosTransporteMaritimo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem DadosTransporteMaritimo
  field CodigoContratoFOB string
  field CodigoIdentificacaoCarga string
  field CodigoNCM string
  field CodigoPortoCarregamentoTransbordo string
  field CodigoPortoDestinoTransbordo string
  field CodigoRota string
  field CodigoViagem string
  field DataBooking string
  field DataDepositoContainer string
  field DataETADestino string
  field DataETADestinoFinal string
  field DataETASegundaOrigem string
  field DataETASegundoDestino string
  field DataETATransbordo string
  field DataETSTransbordo string
  field DataRetiradaContainerDestino string
  field DescricaoIdentificacaoCarga string
  field DescricaoPortoCarregamentoTransbordo string
  field DescricaoPortoDestinoTransbordo string
  field FretePrepaid FretePrepaid
  field Halal string
  field Incoterm string
  field MensagemTransbordo string
  field MetragemCarga string
  field NomeNavioTransbordo string
  field NumeroBL string
  field NumeroViagem string
  field NumeroViagemTransbordo string
  field SegundaDataDeadLineCarga string
  field SegundaDataDeadLineDraf string
  field TipoEnvio string
  field Transbordo string
class BookingStatus2 xml BookingStatus ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem BookingStatus required
  field ShipmentStatus Integer
  field StatusMaritme BookingStatusMaritme2
  field StatusAir BookingStatusAir2
class Booking2 xml Booking ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Booking required
  field ProtocolReferenceIntegration string
  field ClientReference string
  field Reference string
  field ModeOfTransport Integer
  field TypeOfTransport Integer
  field Status BookingStatus2
  field Portage BookingPortage2
  field Container BookingContainer2
class PostagemCorreios2 xml PostagemCorreios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem PostagemCorreios
  field NumeroEtiqueta string
  field NumeroPedidoEmbarcador string
  field PLP string
use RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
class CargaCancelamento4 xml CargaCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaCancelamento2
  field DataCancelamento string
  field MotivoCancelamento string
  field MotivoRejeicaoCancelamento string
  field SituacaoCancelamento RetornoSolicitacaoCancelamento
  field UsuarioERP string
  field UsuarioRevozererudiz string
class RetornoAlteracaoPedido2 xml RetornoAlteracaoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem RetornoAlteracaoPedido
  field MotivoRejeicao string
  field ProtocoloIntegracaoPedido Integer
  field Situacao SituacaoAlteracaoPedido
class RetornoOfCargaCancelamentoVQbIXuKl2 xml RetornoOfCargaCancelamentoVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCargaCancelamentoVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CargaCancelamento4
  field Status Boolean
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2 xml PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H
  field Itens ArrayOfRetornoAlteracaoPedido items RetornoAlteracaoPedido
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 xml RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2
  field Status Boolean
use Navio2
use TipoContainer2
use Container2
)T"};
// products, freight values, taxes and apportionment
const char* const tabela09[] = {
    R"T(
use TipoEmbalagem2
use UnidadeDeMedida2.1
use ProdutoDivisaoCapacidade2
class Produto3 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem Produto
  use campos:Produto
use ICMS2
use ISS2
use FreteValor2
class RateioFreteProdutoComponentes2 xml RateioFreteProdutoComponentes ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem RateioFreteProdutoComponentes
  field CodigoIntegracaoComponente string
  field DescricaoComponente string
  field ValorRateadoComponete TXSDecimal
class RateioFreteProduto2 xml RateioFreteProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem RateioFreteProduto
  field ChaveNFe string
  field CodigoProduto string
  field DescricaoProduto string
  field ListaRateioComponentes ArrayOfRateioFreteProdutoComponentes items RateioFreteProdutoComponentes
  field NumeroCarga string
  field NumeroPedido string
  field ValorRateado TXSDecimal
  field ValorRateadoFreteLiquido TXSDecimal
  field ValorRateadoICMS TXSDecimal
  field ValorRateadoValePedagio TXSDecimal
class RetornoOfArrayOfRateioFreteProdutoknUzgH842 xml RetornoOfArrayOfRateioFreteProdutoknUzgH84 ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfRateioFreteProdutoknUzgH84
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfRateioFreteProduto items RateioFreteProduto
  field Status Boolean
)T"};
// employees, vehicle models, operation types, groupings and stages
const char* const tabela10[] = {
    R"T(
use MotoristaContato2
class PerfilAcesso2 xml PerfilAcesso ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Usuarios elem PerfilAcesso
  field CodigoIntegracao string
  field Descricao string
  field HorarioFinalAcesso string
  field HorarioInicioAcesso string
  field Protocolo Integer
  field Situacao string
class Funcionario2 xml Funcionario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Funcionario
  field CNPJ string
  field CPF string
  field CodigoIntegracao string
  field Email string
  field Login string
  field Nome string
  field PerfilAcesso PerfilAcesso2
  field RG string
  field Telefone string
  field TipoComercial TipoComercial
use Anexo2
class Produto4 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira elem Produto2
  field CodigoIntegracao string
  field Peso TXSDecimal
  field Quantidade TXSDecimal
class Pedido8 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira elem Pedido4
  field CodigoIntegracao Integer
  field IdLote Integer
  field IdProposta Integer
  field Produtos ArrayOfProduto2 items Produto
use DivisaoCapacidadeModeloVeicular2
use ModeloVeicular2
use TipoOperacao2
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2 xml PaginacaoOfTipoCargaEmbarcadorYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfTipoCargaEmbarcadorYCIsJlsP
  field Itens ArrayOfTipoCargaEmbarcador items TipoCargaEmbarcador
  field NumeroTotalDeRegistro Integer
class AgrupamentoCarga2 xml AgrupamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem AgrupamentoCarga
  field ProtocoloCargaAgrupadora Integer
  field ProtocoloCargasAgrupadas ArrayOfint items int
class EDINotfis2 xml EDINotfis ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem EDINotfis
  field DataCriacaoEDI string
  field EDI string
  field ProtocoloCarga Integer
class RetornoOfArrayOfEDINotfisYCIsJlsP2 xml RetornoOfArrayOfEDINotfisYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfEDINotfisYCIsJlsP
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfEDINotfis items EDINotfis
  field Status Boolean
use GrupoPessoa2
class Stage2 xml Stage ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo elem Stage
  field Agrupamento string
  field CanalEntrega CanalEntrega2
  field CanalVenda CanalVenda2
  field Distancia TXSDecimal
  field Expedidor Cliente2
  field ModeloVeicular ModeloVeicular2
  field NaoPossuiValePedagio Boolean
  field NumeroStage string
  field NumeroVeiculo Integer
  field OrdemEntrega Integer
  field Recebedor Cliente2
  field RelevanciaCusto Boolean
  field TipoModal TipoModal
  field TipoPercurso Vazio
class Pedido5 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo elem Pedido
  field ProtocoloPedido string
  field Stage ArrayOfStage items Stage
  field TipoPercurso TipoPercurso2
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 xml RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2
  field Status Boolean
class PaginacaoOfModeloVeicularYCIsJlsP2 xml PaginacaoOfModeloVeicularYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfModeloVeicularYCIsJlsP
  field Itens ArrayOfModeloVeicular items ModeloVeicular
  field NumeroTotalDeRegistro Integer
class RetornoOfAgrupamentoCargaYCIsJlsP2 xml RetornoOfAgrupamentoCargaYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfAgrupamentoCargaYCIsJlsP
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto AgrupamentoCarga2
  field Status Boolean
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 xml RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfModeloVeicularYCIsJlsP2
  field Status Boolean
class PaginacaoOfTipoOperacaoYCIsJlsP2 xml PaginacaoOfTipoOperacaoYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfTipoOperacaoYCIsJlsP
  field Itens ArrayOfTipoOperacao items TipoOperacao
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 xml RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfTipoOperacaoYCIsJlsP2
  field Status Boolean
)T"};
// people, companies, owners and transport documents
const char* const tabela11[] = {
    R"T(
use DadosBancarios2
use Pessoa2
use Empresa3
use Proprietario2
class DocumentoTransporte2 xml DocumentoTransporte ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest elem DocumentoTransporte
  field DataCriacaoCarga string
  field DataInicioCarregamento string
  field DataTerminoCarregamento string
  field DocumentoGlobalizado Boolean
  field ExternalID1 string
  field ExternalID2 string
  field Filial Filial3
  field InformacoesAdicionais InformacoesAdicionais2
  field Lacres ArrayOfstring items string
  field Motoristas ArrayOfMotorista items Motorista
  field NumeroCarga string
  field Pedido ArrayOfPedido2 items Pedido
  field TipoCargaEmbarcador TipoCargaEmbarcador2
  field TipoDT TipoDT2
  field TipoOperacao TipoOperacao2
  field TransportadoraEmitente Empresa3
  field UnidadeNegocio UnidadeNegocio2
  field Veiculo Veiculo3
class Roteirizacao2 xml Roteirizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento elem Roteirizacao
  field DataInicioDescarregamento string
  field DataPrevisaoChegada string
  field Destinatario Pessoa2
  field IdEntrega string
  field JanelaDeRecebimento string
  field Sequencia Integer
  field TempoDescarregamentoMinutos Integer
)T"};
// order changes, invoices, protocols, ports and voyages
const char* const tabela12[] = {
    R"T(
class AlteracaoPedido2 xml AlteracaoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem AlteracaoPedido
  field Companhia string
  field DataPrevisaoEntrega string
  field Destinatario Pessoa2
  field ETA string
  field Navio string
  field Ordem string
  field PesoBrutoTotal TXSDecimal
  field PortoChegada string
  field PortoSaida string
  field ProtocoloIntegracaoPedido Integer
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field Reserva string
  field Resumo string
  field Temperatura string
  field TipoEmbarque string
  field Vendedor string
class NotaFiscal4 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem NotaFiscal
  use campos:NotaFiscal.2
class NFe2 xml NFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NFe
  field CFOP string
  field Chave string
  field DataEmissao TXSDateTime
  field NCMPredominante string
  field Numero Integer
  field NumeroControleCliente string
  field NumeroPedido string
  field NumeroReferenciaEDI string
  field NumeroRomaneio string
  field PINSuframa string
  field Peso TXSDecimal
  field PesoCubado TXSDecimal
  field Protocolo string
  field Transportador Empresa3
  field Valor TXSDecimal
  field Volumes TXSDecimal
use DocumentoAnterior2
use DocumentoAnteriorPapel2
class Protocolos4 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos2
  use campos:Protocolos
class PaginacaoOfProtocolosVQbIXuKl2 xml PaginacaoOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfProtocolosVQbIXuKl
  field Itens ArrayOfProtocolos2 items Protocolos
  field NumeroTotalDeRegistro Integer
class RetornoOfArrayOfProtocolosVQbIXuKl2 xml RetornoOfArrayOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfProtocolosVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfProtocolos2 items Protocolos
  field Status Boolean
use RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
class RetornoOfProtocolosVQbIXuKl2 xml RetornoOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfProtocolosVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Protocolos4
  field Status Boolean
use Porto2
use TerminalPorto2
use Schedule2
use Viagem2
)T"};
// documentation, transhipment, drivers and vehicles
const char* const tabela13[] = {
    R"T(
class Documentacao2 xml Documentacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos elem Documentacao
  field CPFOperadorCarga string
  field CargaIMO Boolean
  field DataGeracao string
  field EmailOperadorCarga string
  field EmailOperadorTrakingDocumentacao string
  field NomeOperadorCarga string
  field PortoDestino Porto2
  field PortoOrigem Porto2
  field Protocolo Int64
  field SituacaoTrackingDocumentacao SituacaoTrackingDocumentacao
  field TipoIMO TipoIMO
  field TipoTrackingDocumentacao TipoTrackingDocumentacao
  field Viagem Viagem2
use Transbordo2
class RetornoOfArrayOfDocumentacaooGuvdyq52 xml RetornoOfArrayOfDocumentacaooGuvdyq5 ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfDocumentacaooGuvdyq5
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfDocumentacao items Documentacao
  field Status Boolean
class Motorista6 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista3
  use campos:Motorista.2
class Veiculo4 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo2
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado3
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
  field Motoristas ArrayOfMotorista2 items Motorista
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
  field Reboques ArrayOfVeiculo2 items Veiculo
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
)T"};
// transport data, invoices and groupings of orders
const char* const tabela14[] = {
    R"T(
class DadosTransporte2 xml DadosTransporte ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem DadosTransporte
  field Motoristas ArrayOfMotorista2 items Motorista
  field NumeroCarga string
  field ProtocoloCarga Integer
  field Reboque1 Veiculo4
  field Reboque2 Veiculo4
  field Transportador Empresa3
  field Veiculo Veiculo4
class NotaFiscal5 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem NotaFiscal2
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
  field Veiculo Veiculo4
  field Volumes ArrayOfVolume items Volume
  field VolumesTotal TXSDecimal
class PedidoAgrupamento2 xml PedidoAgrupamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento elem PedidoAgrupamento
  field DataCarregamento string
  field DataPrevisaoEntrega string
  field Expedidor Pessoa2
  field IDIntegracao Integer
  field NotasFiscal ArrayOfNotaFiscal2 items NotaFiscal
  field NumeroCarga string
  field NumeroPedido string
  field PedidoDeEncaixe Boolean
  field Recebedor Pessoa2
  field Reentrega Boolean
class Agrupador2 xml Agrupador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento elem Agrupador
  field CodigoAgrupador string
  field DataPrevisaoInicioViagem string
  field Pedidos ArrayOfPedidoAgrupamento items PedidoAgrupamento
  field Roteirizacao ArrayOfRoteirizacao items Roteirizacao
  field TipoViagem string
  field Transportadora Empresa3
  field Veiculo Veiculo4
)T"};
// road modal and CT-e records
const char* const tabela15[] = {
    R"T(
class ModalRodoviario2 xml ModalRodoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalRodoviario
  field CIOT string
  field DataEntrega string
  field Lotacao Boolean
  field Motoristas ArrayOfMotorista3 items Motorista
  field RNTRC string
  field Veiculos ArrayOfVeiculo2 items Veiculo
class CTe3 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTe2
  field CFOP Integer
  field CTeAnulacao CTeAnulacao2
  field CTeComplementar CTeComplementar2
  field CTeSubstituicao CTeSubstituicao2
  field Chave string
  field ChaveCTEReferenciado string
  field ChaveCTeComplementado string
  field Codigo Integer
  field CodigoDuplicado Integer
  field Containers ArrayOfModalAquaviarioContainer items ModalAquaviarioContainer
  field DataCancelamento TXSDateTime nillable
  field DataEmissao TXSDateTime
  field Destinatario Pessoa2
  field DetalhesRetira string
  field DocumentosAnteriores ArrayOfDocumentoAnterior items DocumentoAnterior
  field DocumentosAnterioresDePapel ArrayOfDocumentoAnteriorPapel items DocumentoAnteriorPapel
  field Duplicata Duplicata2
  field Emitente Empresa3
  field Expedidor Pessoa2
  field IndicadorGlobalizado OpcaoSimNao
  field IndicadorIETomador IndicadorIE nillable
  field InformacaoAdicionalContribuinte string
  field InformacaoAdicionalFisco string
  field InformacaoCarga InformacaoCarga2
  field InformacaoModal InformacaoModal2
  field LocalidadeFimPrestacao Localidade2
  field LocalidadeInicioPrestacao Localidade2
  field MensagemRetornoSefaz string
  field ModalAereo ModalAereo2
  field ModalAquaviario ModalAquaviario2
  field ModalDutoviario ModalDutoviario2
  field ModalFerroviario ModalFerroviario2
  field ModalMultimodal ModalMultimodal2
  field ModalRodoviario ModalRodoviario2
  field NFEs ArrayOfNFe items NFe
  field NaturezaOP string
  field NotasFiscais ArrayOfNotaFiscal3 items NotaFiscal
  field Numero Integer
  field NumeroPedido string
  field NumeroRomaneio string
  field NumeroViagem string
  field ObservacoesContribuinte ArrayOfObservacao items Observacao
  field ObservacoesFisco ArrayOfObservacao items Observacao
  field ObservacoesGeral Observacao3
  field OutrosDocumentos ArrayOfOutroDocumento items OutroDocumento
  field PesoTotal TXSDecimal
  field ProdutosPerigosos ArrayOfProdutoPerigoso items ProdutoPerigoso
  field Protocolo string
  field ProtocoloCancelamentoInutilizacao string
  field QuantidadesCarga ArrayOfQuantidadeCarga items QuantidadeCarga
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field Retira Boolean
  field Seguros ArrayOfSeguro items Seguro
  field Serie string
  field SituacaoCTeSefaz SituacaoCTeSefaz
  field TipoAmbiente TipoAmbiente
  field TipoCTE TipoCTE
  field TipoImpressao TipoImpressao
  field TipoModal TipoModal
  field TipoPagamento TipoPagamento
  field TipoServico TipoServico
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field ValorFrete FreteValor2
  field Versao string
  field Xml string
class CTe4 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTe
  field Afretamento Boolean
  field AliquotaCofins TXSDecimal
  field AliquotaISS TXSDecimal
  field AliquotaIcmsDestinatario TXSDecimal
  field AliquotaIcmsPobreza TXSDecimal
  field AliquotaIcmsRemetente TXSDecimal
  field AliquotaPis TXSDecimal
  field CFOP Integer
  field CTeFaturadoExclusivamente Boolean
  field CentroResultado CentroResultado4
  field CentroResultadoDestinatario CentroResultado4
  field CentroResultadoEscrituracao CentroResultado4
  field Chave string
  field ChaveCTeVinculado string
  field Containeres ArrayOfContainer items Container
  field ContasContabeis ArrayOfContaContabil items ContaContabil
  field DataAnulacao string
  field DataAutorizacao string
  field DataCancelamento string
  field DataColeta string
  field DataETA string
  field DataEmbarque string
  field DataEmissao string
  field DataEmissaoBoleto string
  field DataEmissaoFatura string
  field DataEmissaoMDFeVinculado string
  field DataEntrega string
  field DataPreviaVencimento string
  field DataPrevisaoEntrega string
  field Destinatario Pessoa2
  field DocumentoGlobalizado Boolean
  field Documentos ArrayOfDocumentosCTe items DocumentosCTe
  field DocumentosAnterior ArrayOfCTeAnterior items CTeAnterior
  field Expedidor Pessoa2
  field FlagDebitoIcms Boolean
  field FlagDebitoPisCofins Boolean
  field FlagIsendoContribuicoes Boolean
  field FlagIsentoIcms Boolean
  field FlagIsentoPisCofins Boolean
  field InticativoRetencaoIss Boolean
  field ItemServico string
  field LocalidadeFimPrestacao Localidade2
  field LocalidadeInicioPrestacao Localidade2
  field Lotacao Boolean
  field MensagemRetornoSefaz string
  field Modelo string
  field MotivoCancelamento string
  field Motoristas ArrayOfMotorista2 items Motorista
  field MunicipioColeta string
  field MunicipioEntrega string
  field MunicipioRemetente string
  field NaturezaOperacao string
  field NaturezaServico string
  field Numero Integer
  field NumeroBoleto string
  field NumeroCEFEEDER string
  field NumeroCEMercante string
  field NumeroCTeAnulacao string
  field NumeroCTeComplementar string
  field NumeroCTeDuplicado string
  field NumeroCTeOriginal string
  field NumeroCTeSubstituto string
  field NumeroCarga string
  field NumeroControle string
  field NumeroControleCTeAnulacao string
  field NumeroControleCTeComplementar string
  field NumeroControleCTeDuplicado string
  field NumeroControleCTeOriginal string
  field NumeroControleCTeSubstituto string
  field NumeroMDFeVinculado string
  field NumeroManifesto string
  field NumeroManifestoFEEDER string
  field NumeroManifestoTransbordo string
  field NumeroNFSePrefeitura string
  field NumeroProtocoloANTAQ string
  field NumeroTitulo Integer
  field ObservacoesContribuinte ArrayOfObservacao2 items Observacao
  field OcorreuSinistroAvaria Boolean
  field PDF string
  field PDFBoleto string
  field PercentualIcmsDestinatario TXSDecimal
  field PercentualIcmsRemetente TXSDecimal
  field Peso TXSDecimal
  field PesoCubado TXSDecimal
  field PesoFaturado TXSDecimal
  field PossuiCTeComplementar Boolean
  field PrazoPgtoCliente string
  field PrazoPgtoSacado string
  field ProdutoPredominante string
  field Protocolo Integer
  field ProtocoloAutorizacao string
  field ProtocoloCancelamentoInutilizacao string
  field ProtocoloCarga Integer
  field ProtocolosDePedidos ArrayOfint items int
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field SFCSacado string
  field Serie Integer
  field SituacaoCTeSefaz SituacaoCTeSefaz
  field StatusMDFeVinculado StatusMDFe
  field TipoCTE TipoCTE
  field TipoDocumentoFiscal string
  field TipoIcms string
  field TipoModal TipoModal
  field TipoOperacao TipoOperacao2
  field TipoServico TipoServico
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field TransportadoraEmitente Empresa3
  field ValorBaseIcms TXSDecimal
  field ValorBaseIcmsDestinatario TXSDecimal
  field ValorBaseIcmsPobreza TXSDecimal
  field ValorBaseIcmsRemetente TXSDecimal
  field ValorFrete FreteValor2
  field ValorIcmsDestinatario TXSDecimal
  field ValorIcmsPobreza TXSDecimal
  field ValorIcmsReduzido TXSDecimal
  field ValorIcmsRemetente TXSDecimal
  field ValorIss TXSDecimal
  field ValorReducao TXSDecimal
  field ValorTaxaFeeder TXSDecimal
  field ValorTotalMercadoria TXSDecimal
  field Veiculo Veiculo4
  field VersaoCTE string
  field XML string
  field XMLAutorizacao string
  field XMLCancelamento string
)T"};
// cargo documents, loadings, cargo record details and orders
const char* const tabela16[] = {
    R"T(
class CargaDocumentos2 xml CargaDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaDocumentos
  field Conhecimentos ArrayOfCTe2 items CTe
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field ProtocoloCarga Integer
  field ValorFrete TXSDecimal
  field ValorFreteAPagar TXSDecimal
  field ValorFreteEmbarcador TXSDecimal
  field ValorFreteLiquido TXSDecimal
  field ValorICMS TXSDecimal
class Carregamento3 xml Carregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Carregamento2
  field BlocosPedidosCarregamento ArrayOfBlocosPedidosCarregamento items BlocosPedidosCarregamento
  field CodigoIntegracaoFilial string
  field CodigoIntegracaoTipoCarga string
  field CodigoIntegracaoTipoOperacao string
  field CodigoModeloVeicular string
  field Motorista Motorista6
  field NumeroCarregamento string
  field Observacao string
  field ProtocoloCarregamento Integer
  field ProtocoloIntegracaoCarga Integer
  field ProtocoloPreCarga string
  field ProtocolosPedidos ArrayOfint items int
  field Reboque1 Veiculo4
  field Veiculo Veiculo4
class PaginacaoOfCarregamentoYCIsJlsP2 xml PaginacaoOfCarregamentoYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCarregamentoYCIsJlsP
  field Itens ArrayOfCarregamento items Carregamento
  field NumeroTotalDeRegistro Integer
class Carregamento4 xml Carregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira elem Carregamento
  field DataHoraEncaixe string
  field Filial Filial4
  field ModeloVeicular ModeloVeicular2
  field Motorista Motorista6
  field Pedidos ArrayOfPedido4 items Pedido
  field TipoCarga TipoCargaEmbarcador2
  field TipoOperacao TipoOperacao2
  field Transportador Empresa3
  field Veiculo Veiculo4
class CarregamentoPreCarga2 xml CarregamentoPreCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CarregamentoPreCarga
  field Motoristas ArrayOfMotorista2 items Motorista
  field NumeroPreCarga string
  field Transportador Empresa3
  field Veiculo Veiculo4
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 xml RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCarregamentoYCIsJlsP2
  field Status Boolean
class RetornoOfCarregamentoPreCargaYCIsJlsP2 xml RetornoOfCarregamentoPreCargaYCIsJlsP ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCarregamentoPreCargaYCIsJlsP
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CarregamentoPreCarga2
  field Status Boolean
use CentroCusto2
class Distribuicao2 xml Distribuicao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Distribuicao
  field TipoOperacao TipoOperacao2
  field TransportadorDistribuidor Empresa3
  field Veiculo Veiculo4
class TipoDetalhe2 xml TipoDetalhe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoDetalhe
  field CodigoIntegracao string
  field Descricao string
class FaixaTemperatura2 xml FaixaTemperatura ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem FaixaTemperatura
  field CodigoIntegracao string
  field Descricao string
class EmpresaResponsavel2 xml EmpresaResponsavel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem EmpresaResponsavel
  field CodigoIntegracao string
  field Descricao string
class Doca2 xml Doca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Doca
  field CodigoIntegracao string
class BlocoCarregamento4 xml BlocoCarregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem BlocoCarregamento2
  field CodigoIntegracao string
  field Descricao string
use Averbacao2
class Deposito2 xml Deposito ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem Deposito
  field CodigoIntegracao string
  field Descricao string
class FreteNegociadoAprovador2 xml FreteNegociadoAprovador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem FreteNegociadoAprovador
  field CPF string
  field Nome string
class FreteNegociado2 xml FreteNegociado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem FreteNegociado
  field Aprovadores ArrayOfFreteNegociadoAprovador items FreteNegociadoAprovador
  field CPFOperador string
  field NomeOperador string
class Pedido7 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Pedido3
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
  field NotasFiscais ArrayOfNotaFiscal items NotaFiscal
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
class CargaAtualizacaoRolagem2 xml CargaAtualizacaoRolagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaAtualizacaoRolagem
  field Container Container2
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
  field NumeroCarga string
  field PortoDestino Porto2
  field PortoOrigem Porto2
  field ProtocoloCarga Integer
  field TerminalPortoDestino TerminalPorto2
  field TerminalPortoOrigem TerminalPorto2
  field Transbordo ArrayOfTransbordo items Transbordo
  field Viagem Viagem2
)T"};
// cargo and cargo integration record
const char* const tabela17[] = {
    R"T(
class Carga4 xml Carga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Carga2
  field CargaDePreCarga Boolean
  field DataCriacaoCarga string
  field DataPrevisaoEntrega string
  field Destino string
  field FilialOrigem string
  field Motoristas ArrayOfMotorista2 items Motorista
  field NumeroCarga string
  field Origem string
  field Pedidos ArrayOfPedido items Pedido
  field Protocolo Integer
  field TipoCarga TipoCargaEmbarcador2
  field Transportador Empresa3
  field Veiculo Veiculo4
class CargaIntegracaoCompleta2 xml CargaIntegracaoCompleta ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaIntegracaoCompleta
  field DataCriacaoCarga string
  field FecharCargaAutomaticamente Boolean nillable
  field Filial Filial4
  field NumeroCarga string
  field NumeroPreCarga string
  field Pedidos ArrayOfPedido items Pedido
class RetornoOfCargaVQbIXuKl2 xml RetornoOfCargaVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCargaVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Carga4
  field Status Boolean
class RetornoOfArrayOfCargaVQbIXuKl2 xml RetornoOfArrayOfCargaVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfCargaVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfCarga items Carga
  field Status Boolean
class CargaIntegracao2 xml CargaIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem CargaIntegracao
  field AcondicionamentoCarga AcondicionamentoCarga nillable
  field Adicional1 string
  field Adicional2 string
  field Adicional3 string
  field Adicional4 string
  field Adicional5 string
  field Adicional6 string
  field Adicional7 string
  field AntecipacaoICMS Boolean
  field Averbacao Averbacao2
  field BlocosCarregamento ArrayOfBlocoCarregamento2 items BlocoCarregamento
  field CFOP Integer
  field CNPJsDestinatariosNaoAutorizados ArrayOfstring items string
  field CTes ArrayOfCTe items CTe
  field CanalEntrega CanalEntrega2
  field CanalVenda CanalVenda2
  field CargaDePreCarga Boolean
  field CargaPaletizada Boolean
  field CargaRefrigeradaPrecisaEnergia Boolean
  field CentroCusto CentroCusto2
  field ChavesCTes ArrayOfstring items string
  field ClienteAdicional Pessoa2
  field ClienteDonoContainer Pessoa2
  field ClientePropostaComercial Pessoa2
  field ClusterRota string
  field CodigoAgrupamento string
  field CodigoAgrupamentoCarregamento string
  field CodigoBooking Integer
  field CodigoIntegracaoRota string
  field CodigoOrdemServico Integer
  field CodigoPedidoCliente string
  field Companhia string
  field CondicaoExpedicao string
  field Container Container2
  field ContainerADefinir Boolean
  field ContemCargaPerigosa Boolean
  field ContemCargaRefrigerada Boolean
  field CubagemTotal TXSDecimal
  field DadosTransporteMaritimo DadosTransporteMaritimo2
  field DataAgendamento string
  field DataAnulacaoCarga string
  field DataCancelamentoCarga string
  field DataColeta string
  field DataCriacaoCarga string
  field DataCriacaoRemessa string
  field DataCriacaoVenda string
  field DataEstufagem string
  field DataFinalAcerto string
  field DataFinalCarregamento string
  field DataInclusaoBooking string
  field DataInclusaoPCP string
  field DataInicialAcerto string
  field DataInicioCarregamento string
  field DataInicioViagem string
  field DataPrevisaoChegadaDestinatario string
  field DataPrevisaoEntrega string
  field DataPrevisaoInicioViagem string
  field DataSeparacaoMercadoria string
  field DataTerminoCarregamento string
  field DataUltimaLiberacao string
  field DataValidade string
  field DeliveryTerm string
  field Deposito Deposito2
  field DescricaoCarrierNavioViagem string
  field DescricaoRota string
  field DescricaoTipoPropostaFeeder string
  field Despachante Despachante2
  field Destinatario Pessoa2
  field Destino Endereco2
  field DetalheEntrega TipoDetalhe2
  field DiasItinerario Integer
  field DiasRestricaoEntrega ArrayOfDiaSemana items DiaSemana
  field DiasUteisPrazoTransportador Integer
  field Distancia TXSDecimal
  field Distribuicoes ArrayOfDistribuicao items Distribuicao
  field Doca Doca2
  field ETA string
  field ETS string
  field Embarcador Pessoa2
  field Embarque string
  field EmpresaResponsavel EmpresaResponsavel2
  field EntregaAgendada Boolean
  field Especie Especie2
  field ExecaoCab Boolean nillable
  field Expedidor Pessoa2
  field FaixaTemperatura FaixaTemperatura2
  field FecharCargaAutomaticamente Boolean
  field Filial Filial4
  field FilialVenda Filial4
  field FormaAverbacaoCTE FormaAverbacaoCTE nillable
  field FreeDeten Integer
  field FreteNegociado FreteNegociado2
  field FreteRota FreteRota2
  field Fronteira Fronteira2
  field FuncionarioGerente Funcionario2
  field FuncionarioSupervisor Funcionario2
  field FuncionarioVendedor Funcionario2
  field GrupoFreteMaterial string
  field HoraPrevisaoEntrega string
  field HorarioEntrega TipoDetalhe2
  field IDLoteTrizy Integer
  field IDPropostaTrizy Integer
  field IMOClasse string
  field IMOSequencia string
  field IMOUnidade string
  field IdAutorizacao string
  field IdentificacaoAdicional string
  field ImpressoraNumero string
  field InLand InLand2
  field IndicadorPOF string
  field IndicativoColetaEntrega IndicativoColetaEntrega
  field KMAsfaltoAteDestino TXSDecimal
  field KMChaoAteDestino TXSDecimal
  field Lacres ArrayOfstring items string
  field MasterBL string
  field ModeloVeicular ModeloVeicular2
  field Motoristas ArrayOfMotorista2 items Motorista
  field NaoAtualizarDadosDoPedido Boolean
  field NaoGlobalizarPedido Boolean
  field Navio string
  field NavioViagem NavioViagem2
  field NecessarioAjudante Boolean
  field NecessitaAverbacao Boolean
  field NotasFiscais ArrayOfNotaFiscal2 items NotaFiscal
  field NumeroAcerto Integer
  field NumeroAutorizacaoColetaEntrega string
  field NumeroBL string
  field NumeroBooking string
  field NumeroCE string
  field NumeroCIOT string
  field NumeroCarga string
  field NumeroCombis TXSDecimal
  field NumeroCombisPagas TXSDecimal
  field NumeroControlePedido string
  field NumeroDIEmbarque string
  field NumeroEXP string
  field NumeroEntregasFinais Integer
  field NumeroLacre1 string
  field NumeroLacre2 string
  field NumeroLacre3 string
  field NumeroOSMae string
  field NumeroOrdem string
  field NumeroOrdemServico string
  field NumeroPager string
  field NumeroPaletes Integer
  field NumeroPaletesFracionado TXSDecimal
  field NumeroPaletesPagos TXSDecimal
  field NumeroPedidoCliente string
  field NumeroPedidoDevolucao string
  field NumeroPedidoEmbarcador string
  field NumeroPedidoICT string
  field NumeroPedidoProvisorio string
  field NumeroPedidoTrocaNota string
  field NumeroPreCarga string
  field NumeroRastreioCorreios string
  field NumeroSemiPaletes TXSDecimal
  field NumeroSemiPaletesPagos TXSDecimal
  field Observacao string
  field ObservacaoCTe string
  field ObservacaoInterna string
  field ObservacaoLocalEntrega string
  field ObservacaoProposta string
  field ObservacaoTransportador string
  field Onda string
  field OperadorCargaCPF string
  field OperadorCargaEmail string
  field OperadorCargaNome string
  field Ordem string
  field OrdemColeta Integer
  field OrdemColetaProgramada Integer
  field OrdemEntrega Integer
  field Origem Endereco2
  field PagamentoMaritimo PagamentoMaritimo nillable
  field ParametroIdentificacaoCliente string
  field PedidoDeDevolucao Boolean
  field PedidoDeSVMTerceiro Boolean
  field PedidoPallet Boolean
  field PedidoTrocaNota Boolean
  field PercentualADValorem TXSDecimal
  field PeriodoEntrega TipoDetalhe2
  field PermiteQuebraPedidoMultiplosCarregamentos Boolean
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field PesoTotalPaletes TXSDecimal
  field PontoPartida Pessoa2
  field PortoChegada string
  field PortoDestino Porto2
  field PortoOrigem Porto2
  field PortoSaida string
  field PortoViagemDestino PortoViagem2
  field PortoViagemOrigem PortoViagem2
  field PossuiGenset Boolean
  field PossuiPendenciaRoteirizacao Boolean
  field PrevisaoEntregaTransportador string
  field ProcessamentoEspecial TipoDetalhe2
  field ProdutoPredominante Produto3
  field ProdutoVolumoso Boolean
  field Produtos ArrayOfProduto items Produto
  field PropostaComercial PropostaComercial2
  field ProtocoloCarga Integer
  field ProtocoloCotacao Int64
  field ProtocoloPedido Integer
  field ProvedorOS Pessoa2
  field QuantidadeConhecimentosTaxaDocumentacao Integer
  field QuantidadeContainerBooking Integer
  field QuantidadeTipoContainerReserva Integer
  field QuantidadeVolumes Integer
  field RealizarCobrancaTaxaDocumentacao Boolean
  field Recebedor Pessoa2
  field RefEXPTransferencia string
  field RegiaoDestino Regiao2
  field Remetente Pessoa2
  field Reserva string
  field RestricaoEntrega string
  field Resumo string
  field RotaEmbarcador string
  field SenhaAgendamentoEntrega string
  field SituacaoCarga SituacaoCarga
  field StatusEXP StatusEXP nillable
  field StatusPedidoEmbarcador StatusPedidoEmbarcador nillable
  field TaraContainer Integer
  field Temperatura string
  field TemperaturaObservacao string
  field TerminalPortoDestino TerminalPorto2
  field TerminalPortoOrigem TerminalPorto2
  field TipoCalculoCargaFracionada TipoCalculoCargaFracionada nillable
  field TipoCargaEmbarcador TipoCargaEmbarcador2
  field TipoContainerReserva TipoContainer2
  field TipoDocumentoAverbacao TipoDocumentoAverbacao nillable
  field TipoEmbarque string
  field TipoOperacao TipoOperacao2
  field TipoPagamento TipoPagamento
  field TipoPedido TipoPedido nillable
  field TipoProbe TipoProbe nillable
  field TipoPropostaFeeder TipoPropostaFeeder nillable
  field TipoRateioProdutos TipoRateioProdutos
  field TipoSeguro string
  field TipoServico string
  field TipoServicoCarga TipoServicoCarga nillable
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field Transbordo ArrayOfTransbordo items Transbordo
  field TransportadoraEmitente Empresa3
  field UsarOutroEnderecoDestino Boolean
  field UsarOutroEnderecoOrigem Boolean
  field UsuarioCriacaoRemessa string
  field UtilizarTipoTomadorInformado Boolean
  field ValidarNumeroContainer Boolean
  field ValorCusteioSVM TXSDecimal
  field ValorCustoFrete TXSDecimal
  field ValorDescarga TXSDecimal
  field ValorFrete FreteValor2
  field ValorFreteCalculado Boolean
  field ValorFreteCobradoCliente TXSDecimal
  field ValorFreteFilialEmissora FreteValor2
  field ValorFreteInformativo TXSDecimal
  field ValorPedagio TXSDecimal
  field ValorTaxaDocumento TXSDecimal
  field ValorTaxaFeeder TXSDecimal
  field ValorTotalPaletes TXSDecimal
  field ValorTotalPedido TXSDecimal
  field Veiculo Veiculo4
  field VeiculoDaNota Veiculo4
  field Vendedor string
  field ViaTransporte ViaTransporte2
  field Viagem Viagem2
  field ViagemJaFoiFinalizada Boolean
  field ViagemLongoCurso Viagem2
  field ZonaTransporte TipoDetalhe2
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 xml RetornoOfArrayOfCargaIntegracaoVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfCargaIntegracaoVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfCargaIntegracao items CargaIntegracao
  field Status Boolean
)T"};
// The pieces of one table, with the declarations it shares with other
// services in place.
std::string joined(const char* const* parts, std::size_t n) {
    // Collects the whole table before anything is expanded, so the expansion below sees one
    // continuous text and it makes no difference at which line a table was split into pieces.
    std::string text;
    // The pieces are joined without a separator. That works because each raw literal starts and
    // ends with a line break: in the enumerations, the first piece ends after "use IndicadorIE"
    // and the second opens with an empty line before "use TipoServicoMultimodal", so the two
    // declarations stay on separate lines. A new piece must keep those line breaks and must begin
    // and end between whole lines. The count n is 2 for the enumerations and 1 for the other
    // tables.
    for (std::size_t i = 0; i < n; ++i) text += parts[i];
    // The tables name shared declarations by "use" lines, and this is the one place where they are
    // handled. Such a line may stand for a whole type, as "use Marca2" does, or for the field
    // lines inside a class, as "use campos:Filial" does under Filial4. Its position therefore
    // matters: the shared fields belong to the class line above it, and moving the line would give
    // them to another class or change the field order.
    return ComTiposCompartilhados(text);
}

}  // namespace
// Gives the loader the tables in a fixed order, each with a subject label. The names cannot be
// resolved strictly from top to bottom: ArrayOfVeiculo in the second table has Veiculo3 as its
// element, declared in the third, and Veiculo3 refers back to ArrayOfVeiculo. The numbers at the
// end of local names keep apart types that share an XML name: Pedido5, Pedido6, Pedido7 and
// Pedido8 are all Pedido on the wire, each in its own namespace. A field must refer to the local
// name, or it would bind to the wrong record.
const std::vector<TabelaCargas>& TabelasCargas() {
    // Built once, on the first call, and that first call pays for joining and expanding all the
    // tables; the language makes this safe when several threads arrive together. Building inside
    // the function also avoids relying on the initialization order of globals in other source
    // files. If an exception leaves the building, the variable stays uninitialized and the next
    // call starts over. A new table needs both its array above and a row here, since an array
    // without a row is not seen by the loader. std::size takes the piece count from the array
    // itself, so adding a piece needs no change here.
    static const std::vector<TabelaCargas> tabelas = {
        {"enumerations", joined(tabela00, std::size(tabela00))},
        {"list types", joined(tabela01, std::size(tabela01))},
        {"vehicle, driver, company and place records", joined(tabela02, std::size(tabela02))},
        {"load and order records, cancellations and tolls", joined(tabela03, std::size(tabela03))},
        {"bookings and simple reply envelopes", joined(tabela04, std::size(tabela04))},
        {"addresses, clients, branches and channels", joined(tabela05, std::size(tabela05))},
        {"CT-e parts and transport modals", joined(tabela06, std::size(tabela06))},
        {"CT-e documents, quantities, insurance, accounting and freight components",
         joined(tabela07, std::size(tabela07))},
        {"maritime data, booking receipt, postage, cancellation replies and containers",
         joined(tabela08, std::size(tabela08))},
        {"products, freight values, taxes and apportionment", joined(tabela09, std::size(tabela09))},
        {"employees, vehicle models, operation types, groupings and stages", joined(tabela10, std::size(tabela10))},
        {"people, companies, owners and transport documents", joined(tabela11, std::size(tabela11))},
        {"order changes, invoices, protocols, ports and voyages", joined(tabela12, std::size(tabela12))},
        {"documentation, transhipment, drivers and vehicles", joined(tabela13, std::size(tabela13))},
        {"transport data, invoices and groupings of orders", joined(tabela14, std::size(tabela14))},
        {"road modal and CT-e records", joined(tabela15, std::size(tabela15))},
        {"cargo documents, loadings, cargo record details and orders", joined(tabela16, std::size(tabela16))},
        {"cargo and cargo integration record", joined(tabela17, std::size(tabela17))},
    };
    // Returned by reference, so callers share one copy and the texts are not duplicated. The
    // vector lives until the program's static objects are destroyed; code running in such
    // destructors must not count on it. The const keeps callers from altering tables that others
    // read.
    return tabelas;
}

}  // namespace services::cargas
