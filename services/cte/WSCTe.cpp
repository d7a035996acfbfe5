#include "services/cte/WSCTe.h"

#include "services/common/Registration.h"

namespace services::cte {

namespace {

// The service's own copy of every type it uses, those alike to the invoice
// service's included: each field names this service's classes. Every field
// optional; texts, objects and arrays nillable, a value only where marked.
const char* const table = R"(
enum TipoImpressao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Retrato Paisagem
enum TipoAmbiente ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Producao Homologacao
enum TipoDocumentoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe NF Outros
enum TipoSeguro ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Remetente Expedidor Recebedor Destinatario Emitente_CTE Tomador_Servico
enum IntegradoraAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoDefinido ATM Quorum PortoSeguro ELT Senig
enum StatusAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pendente Sucesso Cancelado Enviado AgEmissao AgCancelamento Rejeicao Todos
enum TipoAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Autorizacao Cancelamento
enum TipoDocumentoAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe CTe CTouNF
enum UnidadeMedida2 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
enum StatusMDFe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
enum TipoCampoCCe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Texto Inteiro Decimal Selecao Data
enum StatusCCe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : EmDigitacao Pendente Enviado Autorizado Rejeicao
enum OpcaoSimNao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nao Sim Todos
enum TipoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos Normal Complemento Anulacao Substituto
enum TipoServico ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Normal SubContratacao Redespacho RedIntermediario ServVinculadoMultimodal TransporteDePessoas TransporteDeValores ExcessoDeBagagem
enum SeguradoraAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido ATM Bradesco PortoSeguro ELT Senig
enum SituacaoAverbacaoFechamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas EmAberto EmFechamento Finalizada
enum ResponsavelSeguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Embarcador
enum SituacaoFatura ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : EmAntamento Fechado Cancelado Liquidado EmFechamento EmCancelamento SemRegraAprovacao AguardandoAprovacao AprovacaoRejeitada
enum StatusTitulo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos EmAberto Atrazada Quitada Cancelado EmNegociacao Bloqueado
enum ModeloNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NFModelo01Avulsa Produtor
enum TipoOutroDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Declaracao Dutoviario Outros
enum UnidadeDeMedidaCTeAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Quilograma QuilogramaBruto Litros TI Unidades
enum TipoTrafego ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Mutuo Rodoferroviario Rodoviario
enum SituacaoDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoLocalizado Aprovado Rejeitado Inconsistente
enum InformacaoManuseio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Im01 Im02 Im03 Im04 Im05 Im06 Im07 Im08 Im09 Im10 Im11 Im12 Im13 Im14 Im15 Im99
enum FerroviaResponsavel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : FerroviaOrigem FerroviaDestino
enum TipoDocumentoRetorno ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PDF XML Todos
enum TipoModal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Rodoviario Aereo Aquaviario Ferroviario Dutoviario Multimodal
enum SituacaoCTeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
enum TipoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pago A_Pagar Outros
enum FormaAverbacaoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Definitiva Provisoria
enum TipoPropostaFeeder ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Mercosul Alianca HSBR Outros
enum OrgaoEmissorRG ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
enum TipoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Fisica Juridica
enum TipoProprietarioVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : TACAgregado TACIndependente Outros
enum TipoTomador ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
enum TipoContaBanco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Corrente Poupança Salario
enum TipoServicoMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
enum IndicadorIE ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : ContribuinteICMS ContribuinteIsento NaoContribuinte
enum ParametroRateioFormula ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
enum TipoPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
enum TipoModeloVeicularCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemModeloVeicular Todos Geral Reboque Tracao
enum ModalPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
enum TipoCobrancaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
enum DirecaoViagemMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Norte Sul Leste Oeste
enum TipoEmbarcacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
enum TipoPropriedadeVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Terceiros
enum TipoRodado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
enum ModoCompraValePedagioTarget ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
enum TipoCarroceria ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
enum TipoPropriedadeContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Proprio Soc
enum Escolaridade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
enum TipoPagamentoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemPgto Cartao Deposito Transferencia
enum RegimeTributario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado SimplesNacional LucroReal LucroPresumido
enum TipoEmissaoCTeDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
enum TipoFavorecidoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Motorista
enum TipoComponenteFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
enum TipoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Tracao Reboque
enum EstadoCivil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Outros Solteiro Casado Divorciado Desquitado Viuvo
enum TipoParentesco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
enum TipoMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Proprio Terceiro
array ArrayOfCTeAnterior of CTeAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfDocumentosCTe of DocumentosCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeAnteriorNota of CTeAnteriorNota2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCampoCCe of CampoCCe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeComplementar of CTeComplementar3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeAverbacao of CTeAverbacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTe of CTe4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeFatura of CTeFatura2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfTitulo of Titulo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfSituacaoCTe of SituacaoCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfFaturas of Faturas2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfMotorista of Motorista4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotorista2 of Motorista3 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
array ArrayOfint of Integer ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array ArrayOfOutroDocumento of OutroDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfProdutoPerigoso of ProdutoPerigoso2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfQuantidadeCarga of QuantidadeCarga2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfNFe of NFe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfNotaFiscal of NotaFiscal2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfObservacao of Observacao3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfCTe2 of CTe3 xml ArrayOfCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfDocumentoAnterior of DocumentoAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfDocumentoAnteriorPapel of DocumentoAnteriorPapel2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioContainer of ModalAquaviarioContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfDadosAverbacao of DadosAverbacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfTokenCte of TokenCte2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalMultimodalContainerDocumento of ModalMultimodalContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAereoManuseio of ModalAereoManuseio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfSeguro of Seguro2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioContainerDocumento of ModalAquaviarioContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalMultimodalContainer of ModalMultimodalContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalFerroviarioFerrovia of ModalFerroviarioFerrovia2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioBalsa of ModalAquaviarioBalsa2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfPedido of Pedido2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia
array ArrayOfContaContabil of ContaContabil2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
array ArrayOfObservacao2 of Observacao4 xml ArrayOfObservacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe
array ArrayOfModeloVeicular of ModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfSchedule of Schedule2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfAnexo of Anexo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTipoOperacao of TipoOperacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfContainer of Container2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotoristaContato of MotoristaContato2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDadosBancarios of DadosBancarios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
array StreamBody of Byte ns http://schemas.microsoft.com/Message
array ArrayOfstring of string ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array ArrayOfVeiculo of Veiculo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfComponenteAdicional of ComponenteAdicional2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
array ArrayOfEquipamento of Equipamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
class CamposCCe2 xml CamposCCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CamposCCe
  field CampoCCe ArrayOfCampoCCe items CampoCCe
class DadosDoMercante2 xml DadosDoMercante ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem DadosDoMercante
  field ChaveCte string
  field NumeroCe string
  field NumeroManifesto string
  field NumeroManifestoTransbordo string
class CTeAnteriorNota2 xml CTeAnteriorNota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAnteriorNota
  field ChaveNFe string
  field CodigoProduto string
  field NCMPredominante string
  field Numero string
  field PINSuframa string
  field ReferenciaEDI string
  field Serie string
class DocumentosCTe2 xml DocumentosCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem DocumentosCTe
  field ChaveNFe string
  field CodigoProduto string
  field Descricao string
  field NCMPredominante string
  field Numero string
  field NumeroCanhoto string
  field NumeroControleCliente string
  field NumeroReferenciaEDI string
  field PINSuframa string
  field Serie string
  field XML string
class FaturasCTe2 xml FaturasCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem FaturasCTe
  field Banco string
  field Chave string
  field DataEmissao string
  field DataEmissaoFormatado string
  field DataVencimento string
  field DataVencimentoFormatado string
  field Desconto TXSDecimal
  field Empresa Empresa2
  field Faturas ArrayOfFaturas items Faturas
  field Favorecido Pessoa2
  field Numero Integer
  field NumeroBoleto string
  field NumeroControle string
  field NumeroFaturaIndividual Integer
  field PDFBoleto string
  field PDFCTe string
  field Protocolo Integer
  field ValorIndividual TXSDecimal
  field ValorTotal TXSDecimal
  field Viagem Viagem2
class RequestAnulacaoGerencial2 xml RequestAnulacaoGerencial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem RequestAnulacaoGerencial
  field ChaveCte string
  field Motivo string
  field ProtocoloCarga Integer
class CTeAverbacao2 xml CTeAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAverbacao
  field Chave string
  field Numero Integer
  field NumeroControle string
  field Protocolo Integer
  field XMLAverbacaoDefinitiva string
  field XMLAverbacaoProvisoria string
class CCe2 xml CCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CCe
  field CampoCCe ArrayOfCampoCCe items CampoCCe
  field ChaveCTe string
  field CodigoErroSefaz Integer
  field CodigoIntegrador Integer
  field DataEmissao TXSDateTime nillable
  field DataRetornoSefaz TXSDateTime nillable
  field Log string
  field MensagemRetornoSefaz string
  field NumeroSequencialEvento Integer
  field Protocolo string
  field Status StatusCCe
class CTeComplementar3 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeComplementar
  field CTe CTe4
  field Ocorrencia Ocorrencia2
  field ProtocoloCTeComplementado Integer
class CampoCCe2 xml CampoCCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CampoCCe
  field Descricao string
  field GrupoCampo string
  field IndicadorRepeticao Boolean
  field NomeCampo string
  field NumeroItemAlterado Integer
  field QuantidadeCaracteres Integer
  field QuantidadeDecimais Integer
  field QuantidadeInteiros Integer
  field TipoCampo TipoCampoCCe
  field ValorAlterado string
class CTeAnterior2 xml CTeAnterior ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAnterior
  field CNPJCPF string
  field ChaveCTe string
  field DataHoraEmissao string
  field IERG string
  field Notas ArrayOfCTeAnteriorNota items CTeAnteriorNota
  field Numero Integer
  field PesoTotal TXSDecimal
  field Serie string
  field TipoDocumento string
  field ValorMercadoria TXSDecimal
  field ValorTotal TXSDecimal
class Faturas2 xml Faturas ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem Faturas
  field DataEmissaoFatura TXSDateTime nillable
  field DataEmissaoFaturaFormatado string
  field NumeroFaturaAgrupado Integer
  field PDFFatura string
  field SituacaoFatura SituacaoFatura nillable
  field ValorAgrupado TXSDecimal
class CTeFatura2 xml CTeFatura ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeFatura
  field Banco string
  field Chave string
  field DataEmissao string
  field DataEmissaoFatura TXSDateTime nillable
  field DataEmissaoFaturaFormatado string
  field DataEmissaoFormatado string
  field DataVencimento string
  field DataVencimentoFormatado string
  field Desconto TXSDecimal
  field Empresa Empresa2
  field Favorecido Pessoa2
  field Numero Integer
  field NumeroBoleto string
  field NumeroControle string
  field NumeroFaturaAgrupado Integer
  field NumeroFaturaIndividual Integer
  field PDFBoleto string
  field PDFCTe string
  field PDFFatura string
  field Protocolo Integer
  field SituacaoFatura SituacaoFatura nillable
  field ValorAgrupado TXSDecimal
  field ValorIndividual TXSDecimal
  field ValorTotal TXSDecimal
  field Viagem Viagem2
class Titulo2 xml Titulo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem Titulo
  field CTe CTe4
  field DataPagamento string
  field DataVencimento string
  field StatusPagamento StatusTitulo
  field ValorTitulo TXSDecimal
class SituacaoCTe2 xml SituacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem SituacaoCTe
  field ChaveCTe string
  field ProtocoloCTe Integer
  field SituacaoDocumento SituacaoDocumento
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida2
class Porto2 xml Porto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Porto
  field AtivarDespachanteComoConsignatario Boolean
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIATA string
  field CodigoIntegracao Integer
  field CodigoMercante string
  field Descricao string
  field DiasAntesDoPodParaEnvioDaDocumentacao Integer nillable
  field Empresa Empresa2
  field InativarCadastro Boolean
  field Localidade Endereco2
  field QuantidadeHorasFaturamentoAutomatico Integer
class RetornoIntegracaoPagamento2 xml RetornoIntegracaoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao elem RetornoIntegracaoPagamento
  field MensagemRetorno string
  field ProcessadoSucesso Boolean
  field ProtolocoIntegracao Integer
class Motorista3 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Motorista
  field Ativo Boolean
  field CPF string
  field Codigo Integer
  field Excluir Boolean
  field Nome string
class Empresa2 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Empresa
  field Atividade Integer
  field Ativo Boolean nillable
  field CNPJ string
  field Certificado Certificado2
  field CodigoDocumento string
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field Emails string
  field EmissaoDocumentosForaDoSistema Boolean
  field Endereco Endereco2
  field IE string
  field InscricaoMunicipal string
  field InscricaoST string
  field LiberacaoParaPagamentoAutomatico Boolean
  field NomeFantasia string
  field RNTRC string
  field RazaoSocial string
  field RegimeTributario RegimeTributario
  field SimplesNacional Boolean
class Motorista4 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista2
  field Ativo Boolean nillable
  field CPF string
  field CategoriaCNH string
  field Codigo Integer
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field DataAdmissao string
  field DataEmissaoRG string
  field DataHabilitacao string
  field DataNascimento string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DataVencimentoHabilitacao string
  field Email string
  field Endereco Endereco2
  field Escolaridade Escolaridade nillable
  field EstadoCivil EstadoCivil nillable
  field EstadoRG string
  field ListaContatos ArrayOfMotoristaContato items MotoristaContato
  field ListaDadosBancarios ArrayOfDadosBancarios items DadosBancarios
  field MotivoBloqueio string
  field Nome string
  field NumeroCartao string
  field NumeroHabilitacao string
  field NumeroPISPASEP string
  field OrgaoEmissorRG OrgaoEmissorRG nillable
  field RG string
  field Transportador Empresa2
  field tipoMotorista TipoMotorista
class ModalDutoviario2 xml ModalDutoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalDutoviario
  field DataFimPrestacaoServico TXSDateTime nillable
  field DataInicioPrestacaoServico TXSDateTime nillable
  field ValorTarifa TXSDecimal nillable
class InformacaoModal2 xml InformacaoModal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem InformacaoModal
  field CodigoDocumentacaoPortoDestino string
  field CodigoDocumentacaoPortoOrigem string
  field CodigoDocumentacaoPortoPassagemCinco string
  field CodigoDocumentacaoPortoPassagemDois string
  field CodigoDocumentacaoPortoPassagemQuatro string
  field CodigoDocumentacaoPortoPassagemTres string
  field CodigoDocumentacaoPortoPassagemUm string
  field CodigoDocumentacaoTerminalDestino string
  field CodigoDocumentacaoTerminalOrigem string
  field DescricaoCarrier string
  field DescricaoViagem string
  field NumeroBooking string
  field NumeroControle string
  field OcorreuSinistroAvaria Boolean
  field PortoDestino Integer
  field PortoOrigem Integer
  field PortoPassagemCinco Integer
  field PortoPassagemDois Integer
  field PortoPassagemQuatro Integer
  field PortoPassagemTres Integer
  field PortoPassagemUm Integer
  field TerminalDestino Integer
  field TerminalOrigem Integer
  field TipoPropostaFeeder TipoPropostaFeeder
  field Viagem Integer
class Observacao3 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Observacao
  field Campo string
  field Texto string
class InformacaoCarga2 xml InformacaoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem InformacaoCarga
  field CaracteristicaServico string
  field CaracteristicaTransporte string
  field Container string
  field DataEntregaContainer TXSDateTime
  field NumeroLacreContainer string
  field OutrasCaracteristicas string
  field ProdutoPredominante string
  field ValorCargaAverbacao TXSDecimal
  field ValorTotalCarga TXSDecimal
class Duplicata2 xml Duplicata ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Duplicata
  field DataDuplicata TXSDateTime
  field Parcela Integer
  field ValorDuplicata TXSDecimal
class CTeAnulacao2 xml CTeAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeAnulacao
  field ChaveCTeAnulado string
  field DataAnulacao TXSDateTime
class CTeComplementar4 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeComplementar2
  field ChaveCTeComplementado string
class CTeSubstituicao2 xml CTeSubstituicao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeSubstituicao
  field Chave string
  field ChaveCTeSubstituido string
  field ContribuinteICMS OpcaoSimNao
  field DataEmissao TXSDateTime
  field Emitente Double
  field ModeloDocumentoFiscal Integer
  field Numero string
  field Serie string
  field Subserie string
  field Tipo TipoDocumentoAnulacao
  field Valor TXSDecimal
class ProdutoPerigoso2 xml ProdutoPerigoso ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ProdutoPerigoso
  field ClasseRisco string
  field Grupo string
  field NomeApropriado string
  field NumeroONU Integer
  field PontoFulgor string
  field Quantidade string
  field QuantidadeTotal TXSDecimal nillable
  field UnidadeDeMedida UnidadeDeMedidaCTeAereo nillable
  field Volumes string
class QuantidadeCarga2 xml QuantidadeCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem QuantidadeCarga
  field Medida string
  field Quantidade TXSDecimal
  field Unidade UnidadeMedida2
  field UnidadeMedida UnidadeMedida3
class UnidadeMedida3 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem UnidadeMedida
  field Codigo Integer
  field Descricao string
class OutroDocumento2 xml OutroDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem OutroDocumento
  field CFOP string
  field DataEmissao TXSDateTime
  field Descricao string
  field NCMPredominante string
  field Numero string
  field NumeroControleCliente string
  field NumeroReferenciaEDI string
  field PINSuframa string
  field Peso TXSDecimal
  field Tipo TipoOutroDocumento
  field Valor TXSDecimal
class ModalMultimodalContainerDocumento2 xml ModalMultimodalContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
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
  field Transportador Empresa2
  field Valor TXSDecimal
  field Volumes TXSDecimal
class NotaFiscal2 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NotaFiscal
  field BaseCalculoICMS TXSDecimal
  field BaseCalculoICMSST TXSDecimal
  field CFOP string
  field DataEmissao TXSDateTime
  field ModeloNotaFiscal ModeloNotaFiscal
  field NCMPredominante string
  field Numero string
  field NumeroControleCliente string
  field NumeroReferenciaEDI string
  field PIN string
  field PINSuframa string
  field Peso TXSDecimal
  field Serie string
  field Valor TXSDecimal
  field ValorICMS TXSDecimal
  field ValorICMSST TXSDecimal
  field ValorProdutos TXSDecimal
class ApoliceSeguro2 xml ApoliceSeguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ApoliceSeguro
  field DataUltimoAlerta TXSDateTime nillable
  field Empresa Empresa2
  field FimVigencia TXSDateTime
  field GrupoPessoa GrupoPessoa2
  field InicioVigencia TXSDateTime
  field NumeroApolice string
  field NumeroAverbacao string
  field Observacao string
  field Pessoa Pessoa2
  field Responsavel ResponsavelSeguro
  field Seguradora Seguradora2
  field SeguradoraAverbacao SeguradoraAverbacao
  field ValorLimiteApolice TXSDecimal
class Seguradora2 xml Seguradora ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Seguradora
  field ClienteSeguradora Pessoa2
  field Nome string
  field Observacao string
class DadosAverbacao2 xml DadosAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DadosAverbacao
  field Adicional TXSDecimal
  field ApoliceSeguroAverbacao ApoliceSeguro2
  field Averbacao string
  field CTe CTe3
  field ChaveCTe string
  field ChaveNFe string
  field CodigoIntegracao Integer
  field CodigoRetorno string
  field DataRetorno TXSDateTime nillable
  field Desconto TXSDecimal
  field Forma FormaAverbacaoCTE
  field IOF TXSDecimal
  field MensagemRetorno string
  field NumeroCarga string
  field NumeroOS string
  field NummeroBooking string
  field Percentual TXSDecimal nillable
  field Protocolo string
  field SeguradoraAverbacao IntegradoraAverbacao
  field SituacaoFechamento SituacaoAverbacaoFechamento
  field Status StatusAverbacaoCTe
  field Tipo TipoAverbacaoCTe
  field tentativasIntegracao Integer
class Seguro2 xml Seguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Seguro
  field Apolice string
  field Averbacao string
  field CNPJSeguradora string
  field ResponsavelSeguro TipoSeguro
  field Seguradora string
  field Valor TXSDecimal
class TokenCte2 xml TokenCte ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem TokenCte
  field Token string
class DocumentoAnterior2 xml DocumentoAnterior ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnterior
  field ChaveAcesso string
  field Emitente Pessoa2
class DocumentoAnteriorPapel2 xml DocumentoAnteriorPapel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnteriorPapel
  field DataEmissao TXSDateTime
  field Emitente Pessoa2
  field Numero string
  field Serie string
  field TipoDocumentoTransportaAnteriorPapel string
class ModalAereo2 xml ModalAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAereo
  field ClasseTarifa string
  field CodigoTarifa string
  field DataPrevistaEntrega TXSDateTime
  field Dimensao string
  field Manuseios ArrayOfModalAereoManuseio items ModalAereoManuseio
  field NumeroMinuta Int64 nillable
  field NumeroOperacionalConhecimentoAereo Int64 nillable
  field ValorTarifa TXSDecimal nillable
class ModalAquaviarioContainerDocumento2 xml ModalAquaviarioContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
class CTe3 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTe
  field CFOP Integer
  field CTeAnulacao CTeAnulacao2
  field CTeComplementar CTeComplementar4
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
  field Emitente Empresa2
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
  field NotasFiscais ArrayOfNotaFiscal items NotaFiscal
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
class ModalAquaviarioContainer2 xml ModalAquaviarioContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainer
  field Container Integer
  field Documentos ArrayOfModalAquaviarioContainerDocumento items ModalAquaviarioContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
  field NumeroContainer string
class ModalFerroviarioFerrovia2 xml ModalFerroviarioFerrovia ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalFerroviarioFerrovia
  field Ferrovia Double
class ModalMultimodal2 xml ModalMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodal
  field Containers ArrayOfModalMultimodalContainer items ModalMultimodalContainer
  field IndicadorNegociavel OpcaoSimNao nillable
  field NumeroCOTM string
class ModalMultimodalContainer2 xml ModalMultimodalContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainer
  field Container Integer
  field Documentos ArrayOfModalMultimodalContainerDocumento items ModalMultimodalContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
class ModalFerroviario2 xml ModalFerroviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalFerroviario
  field ChaveCTeFerroviaOrigem string
  field FerroviaEmitente FerroviaResponsavel nillable
  field Ferrovias ArrayOfModalFerroviarioFerrovia items ModalFerroviarioFerrovia
  field NumeroFluxoFerroviario string
  field ResponsavelFaturamento FerroviaResponsavel nillable
  field TipoTrafego TipoTrafego
  field ValorFrete TXSDecimal
class ModalAereoManuseio2 xml ModalAereoManuseio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAereoManuseio
  field InformacaoManuseio InformacaoManuseio
class ModalAquaviario2 xml ModalAquaviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviario
  field Balsas ArrayOfModalAquaviarioBalsa items ModalAquaviarioBalsa
  field Direcao string
  field Navio Integer
  field NumeroViagem string
  field ValorAdicionalAfrmm TXSDecimal nillable
  field ValorPrestacaoAfrmm TXSDecimal nillable
class ModalAquaviarioBalsa2 xml ModalAquaviarioBalsa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioBalsa
  field Balsa string
class DadosCTes2 xml DadosCTes ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem DadosCTes
  field ListaCte ArrayOfCTe2 items CTe
  field ProtocoloDaCarga Integer
class Ocorrencia2 xml Ocorrencia ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia elem Ocorrencia
  field CPFResponsavel string
  field CodigoIntegracao string
  field Descricao string
  field NomeResponsavel string
  field NumeroCargaEmbarcador string
  field NumeroOcorrencia Integer
  field Pedidos ArrayOfPedido items Pedido
  field Protocolo Integer
  field ProtocoloCarga Integer
class Pedido2 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia elem Pedido
  field NumeroEmbarcador string
  field Protocolo Integer
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2 xml RetornoOfArrayOfDadosAverbacao_S2VakUsz ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfDadosAverbacao_S2VakUsz
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfDadosAverbacao items DadosAverbacao
  field Status Boolean
class CentroResultado3 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem CentroResultado
  field CodigoIntegracao string
  field Valor TXSDecimal
class Protocolos2 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos
  field Destinatario Pessoa2
  field ParametroIdentificacaoCliente string
  field RastreamentoPedido string
  field Remetente Pessoa2
  field protocoloIntegracaoCarga Integer
  field protocoloIntegracaoPedido Integer
class Observacao4 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe elem Observacao2
  field Descricao string
  field Identificador string
class CTe4 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTe2
  field Afretamento Boolean
  field AliquotaCofins TXSDecimal
  field AliquotaISS TXSDecimal
  field AliquotaIcmsDestinatario TXSDecimal
  field AliquotaIcmsPobreza TXSDecimal
  field AliquotaIcmsRemetente TXSDecimal
  field AliquotaPis TXSDecimal
  field CFOP Integer
  field CTeFaturadoExclusivamente Boolean
  field CentroResultado CentroResultado3
  field CentroResultadoDestinatario CentroResultado3
  field CentroResultadoEscrituracao CentroResultado3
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
  field Motoristas ArrayOfMotorista items Motorista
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
  field TransportadoraEmitente Empresa2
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
  field Veiculo Veiculo2
  field VersaoCTE string
  field XML string
  field XMLAutorizacao string
  field XMLCancelamento string
class ContaContabil2 xml ContaContabil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem ContaContabil
  field CodigoIntegracao string
class Equipamento2 xml Equipamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Equipamento
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeTanque TXSDecimal
  field CentroResultado CentroResultado4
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
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa2
  field ValorValePedagio TXSDecimal
class Veiculo2 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado4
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
  field Transportador Empresa2
  field UF string
  field ValorContainerAverbacao TXSDecimal
  field XCampo string
  field XTexto string
class ModalRodoviario2 xml ModalRodoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalRodoviario
  field CIOT string
  field DataEntrega string
  field Lotacao Boolean
  field Motoristas ArrayOfMotorista2 items Motorista
  field RNTRC string
  field Veiculos ArrayOfVeiculo items Veiculo
class CentroResultado4 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado2
  field Codigo Integer
  field Descricao string
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeComplementarpIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTepIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeAverbacaopIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeFaturapIzbOyUQ2
  field Status Boolean
class RetornoOfDocumentosCTepIzbOyUQ2 xml RetornoOfDocumentosCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfDocumentosCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto DocumentosCTe2
  field Status Boolean
class RetornoOfFaturasCTepIzbOyUQ2 xml RetornoOfFaturasCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfFaturasCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto FaturasCTe2
  field Status Boolean
class RetornoOfPaginacaoOfint51p1vPsU2 xml RetornoOfPaginacaoOfint51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfint51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfint2
  field Status Boolean
class RetornoOfCTepIzbOyUQ2 xml RetornoOfCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CTe4
  field Status Boolean
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfTitulopIzbOyUQ2
  field Status Boolean
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2 xml RetornoOfArrayOfSituacaoCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfSituacaoCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfSituacaoCTe items SituacaoCTe
  field Status Boolean
class RetornoOfCTe_S2VakUsz2 xml RetornoOfCTe_S2VakUsz ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCTe_S2VakUsz
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CTe3
  field Status Boolean
class PaginacaoOfCTepIzbOyUQ2 xml PaginacaoOfCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTepIzbOyUQ
  field Itens ArrayOfCTe items CTe
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeComplementarpIzbOyUQ2 xml PaginacaoOfCTeComplementarpIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeComplementarpIzbOyUQ
  field Itens ArrayOfCTeComplementar items CTeComplementar
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeAverbacaopIzbOyUQ2 xml PaginacaoOfCTeAverbacaopIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeAverbacaopIzbOyUQ
  field Itens ArrayOfCTeAverbacao items CTeAverbacao
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeFaturapIzbOyUQ2 xml PaginacaoOfCTeFaturapIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeFaturapIzbOyUQ
  field Itens ArrayOfCTeFatura items CTeFatura
  field NumeroTotalDeRegistro Integer
class PaginacaoOfTitulopIzbOyUQ2 xml PaginacaoOfTitulopIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfTitulopIzbOyUQ
  field Itens ArrayOfTitulo items Titulo
  field NumeroTotalDeRegistro Integer
class PaginacaoOfint2 xml PaginacaoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfint
  field Itens ArrayOfint items int
  field NumeroTotalDeRegistro Integer
class DadosBancarios2 xml DadosBancarios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem DadosBancarios
  field Agencia string
  field Banco Banco2
  field DigitoAgencia string
  field NumeroConta string
  field PortadorConta Pessoa2
  field TipoContaBanco TipoContaBanco
class MesoRegiao2 xml MesoRegiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem MesoRegiao
  field CodigoIntegracao string
  field Descricao string
class Localidade2 xml Localidade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Localidade
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIntegracao string
  field Descricao string
  field IBGE Integer
  field Pais Pais2
  field Regiao Regiao2
  field SiglaUF string
class Regiao2 xml Regiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Regiao
  field CodigoIntegracao string
  field CodigoIntegracaoLocalidadePolo string
  field Descricao string
  field IBGELocalidadePolo Integer
class Pais2 xml Pais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Pais
  field CodigoPais Integer
  field NomePais string
  field SiglaPais string
class RetornoOfboolean2 xml RetornoOfboolean ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfboolean
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Boolean
  field Status Boolean
class RetornoOfstring2 xml RetornoOfstring ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfstring
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto string
  field Status Boolean
class EnderecoDadosComplementares2 xml EnderecoDadosComplementares ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem EnderecoDadosComplementares
  field Bairro string
  field Complemento string
  field Endereco string
  field NumeroLote string
class Endereco2 xml Endereco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Endereco
  field Bairro string
  field CEP string
  field CEPSemFormato string
  field Cidade Localidade2
  field CodigoIntegracao string
  field CodigoTelefonicoPais string
  field Complemento string
  field DDDTelefone string
  field DadosComplementares EnderecoDadosComplementares2
  field EnderecoConcatenado string
  field InscricaoEstadual string
  field Latitude string
  field Logradouro string
  field Longitude string
  field Numero string
  field Telefone string
  field Telefone2 string
  field UF string
class Pessoa2 xml Pessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Pessoa
  field AdicionarComoOutroEndereco Boolean
  field AtualizarEnderecoPessoa Boolean
  field CNAE string
  field CPFCNPJ string
  field Cliente Boolean
  field ClienteExterior Boolean
  field Codigo string
  field CodigoAtividade Integer
  field CodigoCategoria string
  field CodigoDocumento string
  field CodigoDocumentoFornecedor string
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field Email string
  field EmailFatura string
  field Endereco Endereco2
  field ExigeAgendamento Boolean nillable
  field ExigirNumeroControleCliente Boolean
  field ExigirNumeroNumeroReferenciaCliente Boolean
  field Fornecedor Boolean
  field GerarCIOT Boolean nillable
  field GrupoPessoa GrupoPessoa2
  field IM string
  field InativarCliente Boolean
  field IndicadorIE IndicadorIE nillable
  field MesoRegiao MesoRegiao2
  field NaoEObrigatorioInformarNfeNaColeta Boolean nillable
  field NaoEnviarParaDocsys Boolean
  field NaoExigePreenchimentoDeChecklistEntrega Boolean nillable
  field NomeFantasia string
  field NumeroCUITRUIT string
  field NumeroCartaoCIOT string
  field Observacao string
  field ParametroRateioFormulaExclusivo ParametroRateioFormula
  field RGIE string
  field RNTRC string
  field RaioEmMetros Integer
  field RazaoSocial string
  field RegimeTributario RegimeTributario
  field TipoEmissaoCTeDocumentosExclusivo TipoEmissaoCTeDocumentos
  field TipoFavorecidoCIOT TipoFavorecidoCIOT nillable
  field TipoPagamentoCIOT TipoPagamentoCIOT nillable
  field TipoPessoa TipoPessoa
class Anexo2 xml Anexo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Anexo
  field Arquivo string
  field Extensao string
  field Nome string
class TipoOperacao2 xml TipoOperacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoOperacao
  field Atualizar Boolean
  field BloquearEmissaoDeEntidadeSemCadastro Boolean
  field BloquearEmissaoDosDestinatario Boolean
  field CNPJsDaOperacao ArrayOfstring items string
  field CNPJsDestinatariosNaoAutorizados ArrayOfstring items string
  field CodigoIntegracao string
  field Descricao string
  field ModalPropostaMultimodal ModalPropostaMultimodal
  field TipoCobrancaMultimodal TipoCobrancaMultimodal
  field TipoPropostaMultimodal TipoPropostaMultimodal
  field TipoServicoMultimodal TipoServicoMultimodal
class Schedule2 xml Schedule ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Schedule
  field Atualizar Boolean
  field DataDeadLine string
  field DataPrevisaoChegadaNavio string
  field DataPrevisaoSaidaNavio string
  field ETAConfirmado Boolean
  field ETSConfirmado Boolean
  field InativarCadastro Boolean
  field PortoAtracacao Porto2
  field TerminalAtracacao TerminalPorto2
class TipoContainer2 xml TipoContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoContainer
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIntegracao Integer
  field Descricao string
  field FFE string
  field InativarCadastro Boolean
  field MetrosCubicos TXSDecimal
  field PesoLiquido TXSDecimal
  field PesoMaximo TXSDecimal
  field TEU string
  field Tara TXSDecimal
  field Valor TXSDecimal
class DivisaoCapacidadeModeloVeicular2 xml DivisaoCapacidadeModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem DivisaoCapacidadeModeloVeicular
  field Capacidade TXSDecimal
  field Codigo Integer
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field UnidadeDeMedida UnidadeDeMedida2
class ModeloVeicular2 xml ModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem ModeloVeicular
  field CodigoAgrupamentoCarga string
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
  field DivisaoCapacidade ArrayOfDivisaoCapacidadeModeloVeicular items DivisaoCapacidadeModeloVeicular
  field QuantidadeExtraExcedenteTolerado TXSDecimal
  field TipoModeloVeicular TipoModeloVeicularCarga
class TerminalPorto2 xml TerminalPorto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TerminalPorto
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIntegracao Integer
  field CodigoMercante string
  field CodigoObservacaoContribuinte string
  field CodigoTerminal string
  field Descricao string
  field InativarCadastro Boolean
  field Porto Porto2
  field QuantidadeDiasEnvioDocumentacao Integer
  field Terminal Pessoa2
class Viagem2 xml Viagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Viagem
  field Atualizar Boolean
  field Codigo Integer
  field CodigoIntegracao Integer
  field DataDeadLine string
  field DataPrevisaoChegadaNavio string
  field DataPrevisaoSaidaNavio string
  field Descricao string
  field Direcao DirecaoViagemMultimodal
  field ETAConfirmado Boolean
  field ETSConfirmado Boolean
  field InativarCadastro Boolean
  field Navio Navio2
  field NumeroViagem Integer
  field PortoAtracacao Porto2
  field Schedules ArrayOfSchedule items Schedule
  field TerminalAtracacao TerminalPorto2
class Navio2 xml Navio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Navio
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoEmbarcacao string
  field CodigoIMO string
  field CodigoIRIN string
  field CodigoIntegracao Integer
  field Descricao string
  field InativarCadastro Boolean
  field TipoEmbarcacao TipoEmbarcacao
class Container2 xml Container ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Container
  field Atualizar Boolean
  field Codigo Integer
  field CodigoIntegracao Integer
  field DencidadeProduto TXSDecimal
  field Descricao string
  field InativarCadastro Boolean
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
  field Numero string
  field PesoLiquido TXSDecimal
  field Tara Integer
  field TipoContainer TipoContainer2
  field TipoPropriedade TipoPropriedadeContainer
  field Volume TXSDecimal
class MotoristaContato2 xml MotoristaContato ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem MotoristaContato
  field CPF string
  field DataNascimento string
  field Email string
  field Nome string
  field Telefone string
  field TipoParentesco TipoParentesco
class ICMS2 xml ICMS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS elem ICMS
  field Aliquota TXSDecimal
  field CST string
  field ExibirNaDacte Boolean
  field IncluirICMSBC Boolean
  field ObservacaoCTe string
  field PercentualInclusaoBC TXSDecimal
  field PercentualReducaoBC TXSDecimal
  field SimplesNacional Boolean
  field ValorBaseCalculoICMS TXSDecimal
  field ValorCreditoPresumido TXSDecimal
  field ValorICMS TXSDecimal
  field ValorTotalTributos TXSDecimal
class Certificado2 xml Certificado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Certificado
  field CertificadoAtivo Boolean
  field DataFim TXSDateTime
  field DataInicio TXSDateTime
class Banco2 xml Banco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Banco
  field CodigoBanco string
  field NomeBanco string
class GrupoPessoa2 xml GrupoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem GrupoPessoa
  field CodigoIntegracao string
  field Descricao string
  field ModelosVeiculares ArrayOfModeloVeicular items ModeloVeicular
  field TiposOperacaoes ArrayOfTipoOperacao items TipoOperacao
class TipoComunicacaoRastreador2 xml TipoComunicacaoRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TipoComunicacaoRastreador
  field CodigoIntegracao string
  field Descricao string
class Marca2 xml Marca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Marca
  field Ativo Boolean
  field CodigoIntegracao string
  field Descricao string
  field TipoVeiculo TipoVeiculo
class TecnologiaRastreador2 xml TecnologiaRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TecnologiaRastreador
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
class SegmentoVeiculo2 xml SegmentoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem SegmentoVeiculo
  field Codigo Integer
  field Descricao string
class Modelo2 xml Modelo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Modelo
  field Ativo Boolean
  field CodigoFIPE string
  field CodigoIntegracao string
  field Descricao string
  field Marca Marca2
  field NumeroEixos Integer
  field PossuiArla32 Boolean
class ComponenteAdicional2 xml ComponenteAdicional ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem ComponenteAdicional
  field Componente Componente2
  field DescontarValorTotalAReceber Boolean
  field IncluirBaseCalculoICMS Boolean
  field ValorComponente TXSDecimal
class Componente2 xml Componente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem Componente
  field CodigoIntegracao string
  field Descricao string
  field TipoComponenteFrete TipoComponenteFrete
class FreteValor2 xml FreteValor ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem FreteValor
  field ComponentesAdicionais ArrayOfComponenteAdicional items ComponenteAdicional
  field FreteFilialEmissora TXSDecimal
  field FreteProprio TXSDecimal
  field ICMS ICMS2
  field ISS ISS2
  field ValorAReceberSemImpostoIncluso TXSDecimal
  field ValorPrestacaoServico TXSDecimal
  field ValorTotalAReceber TXSDecimal
class ISS2 xml ISS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS elem ISS
  field Aliquota TXSDecimal
  field IncluirISSBaseCalculo Boolean
  field PercentualRetencao TXSDecimal
  field ValorBaseCalculoISS TXSDecimal
  field ValorISS TXSDecimal
  field ValorRetencaoISS TXSDecimal
)";

// The operations in declared order: parameters as name:type, then the result.
const char* const operations = R"(
    BuscarAverbacaoCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2
    BuscarCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesTk protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno token:string inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorCarga protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorOcorrencia protocoloIntegracaoOcorrencia:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorBoleto nossoNumeroBoleto:string numeroBanco:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer codigoTipoOperacao:string situacao:string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorPeriodoTk dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer codigoTipoOperacao:string situacao:string token:string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesComplementaresAguardandoIntegracao tipoDocumentoRetorno:TipoDocumentoRetorno codificarUTF8:string inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2
    ConfirmarIntegracaoCTeComplementar protocoloCTe:Integer -> RetornoOfboolean2
    GerarCCe camposCCe:CamposCCe2 protocoloCTe:Integer -> RetornoOfboolean2
    EnviarCCe cce:CCe2 -> RetornoOfboolean2
    ConfirmarRecebimentoCancelamentoCTeComplementar protocoloCTe:Integer -> RetornoOfboolean2
    BuscarCTePorProtocolo protocoloCTe:Integer tipoDocumentoRetorno:TipoDocumentoRetorno -> RetornoOfCTepIzbOyUQ2
    InformarPrevisaoPagamentoCTe protocoloCTe:Integer dataPrevisaoPagamento:string observacao:string -> RetornoOfboolean2
    ConfirmarPagamentoCTe protocoloCTe:Integer dataPagamento:string observacao:string -> RetornoOfboolean2
    BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta inicio:Integer limite:Integer -> RetornoOfPaginacaoOfint51p1vPsU2
    BuscarTitulosPorPeriodo inicio:Integer limite:Integer dataInicial:string dataFinal:string -> RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2
    BuscarCTeCanceladoPorProtocolo protocoloCTe:Integer statusCTe:string -> RetornoOfCTepIzbOyUQ2
    ConfirmarConsultaCTeCancelado protocoloCTe:Integer -> RetornoOfboolean2
    BuscarOutrosDocsPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarFaturaCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2
    QuitarTituloCTe codigoTitulo:Integer dataPagamento:string observacao:string valorAcrescimo:TXSDecimal valorDesconto:TXSDecimal -> RetornoOfboolean2
    BuscarFaturasCTePorProtocolo protocoloCTe:Integer -> RetornoOfFaturasCTepIzbOyUQ2
    BuscarNotaFiscal chaveNFe:string -> RetornoOfDocumentosCTepIzbOyUQ2
    BuscarCTesFaturadosPendenteDeIntegracao inicio:Integer limite:Integer -> RetornoOfPaginacaoOfint51p1vPsU2
    ConfirmarIntegracaoCTeFaturado protocoloCTe:Integer -> RetornoOfboolean2
    VerificarSituacaoCTe chavesCTe:ArrayOfstring -> RetornoOfArrayOfSituacaoCTepIzbOyUQ2
    EnviarArquivoXMLCTe arquivo:StreamBody -> RetornoOfstring2
    AnularCTe protocoloCTe:Integer dataEventoDesacordo:string valorCTeSustituicao:TXSDecimal cnpjTomador:string observacaoCTeAnulacao:string observacaoCTeSustituicao:string -> RetornoOfboolean2
    IntegrarDadosCTesAnteriores protocolo:Protocolos2 Ctes:ArrayOfCTe2 -> RetornoOfboolean2
    IntegrarCTesAnteriores protocolo:Protocolos2 TokensXMLCtes:ArrayOfTokenCte -> RetornoOfboolean2
    ReemitirCTesRejeitados protocoloCarga:Integer -> RetornoOfboolean2
    RetornarIntegracaoPagamento retornoIntegracaoPagamento:RetornoIntegracaoPagamento2 -> RetornoOfboolean2
    BuscarCTePorChave chaveCTe:string -> RetornoOfCTe_S2VakUsz2
    EnviarCTeAnterior cte:CTe3 numeroCarga:string numeroBooking:string numeroOS:string -> RetornoOfboolean2
    EnviarDadosAverbacao dadosAverbacao:DadosAverbacao2 numeroCarga:string numeroBooking:string numeroOS:string -> RetornoOfboolean2
    BuscarDadosAverbacao chaveCTe:string -> RetornoOfArrayOfDadosAverbacao_S2VakUsz2
    SalvarDadosDoMercante dadosDoMercante:DadosDoMercante2 -> RetornoOfboolean2
    IntegrarDadosCTeAnteriores dadosCtes:DadosCTes2 -> RetornoOfboolean2
    RealizarAnulacaoGerencial requestAnulacao:RequestAnulacaoGerencial2 -> RetornoOfboolean2
    EnviarCTe cte:CTe3 protocoloCarga:Integer -> RetornoOfboolean2
)";

}  // namespace

void RegistraWSCTe() {
    const Schema& schema = LoadKept(table);
    // Integers and decimals travel unregistered; the document-type
    // enumeration and the byte stream carry their namespace without flags.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        if (type == "Integer" || type == "TXSDecimal") return {false, {}, 0};
        if (type == "string") return {true, {}, 4};
        if (type == "StreamBody" || schema.FindEnum(type)) return {true, TypeAttributes(schema, type, false), 0};
        return {true, TypeAttributes(schema, type), 4};
    };
    RegisterPort({"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/ICTe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    // Its order is free but for each class's item names following it at once
    // and a class with fields coming before its element class.
    RegisterTypes(schema, DeclaredTypes(schema));
}

}  // namespace services::cte
