// The declarations of the cargo service ICargas: its enumerations, its list
// types and its message classes by subject, in the table form the declaration
// loader reads. Field order is the service's own and is never sorted.
#include <iterator>

#include "services/cargas/WSCargas.h"

namespace services::cargas {

namespace {
// enumerations
const char* const tabela00[] = {
R"T(
enum TipoServico ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Normal SubContratacao Redespacho RedIntermediario ServVinculadoMultimodal TransporteDePessoas TransporteDeValores ExcessoDeBagagem
enum TipoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos Normal Complemento Anulacao Substituto
enum StatusMDFe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
enum TipoDocumentoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe NF Outros
enum TipoDocumentoAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe CTe CTouNF
enum OpcaoSimNao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nao Sim Todos
enum TipoAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Autorizacao Cancelamento
enum TipoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pago A_Pagar Outros
enum TipoDocumentoAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Conhecimento OrdemServico
enum FormaAverbacaoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Definitiva Provisoria
enum StatusAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pendente Sucesso Cancelado Enviado AgEmissao AgCancelamento Rejeicao Todos
enum TipoTomador ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
enum TipoPropostaFeeder ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Mercosul Alianca HSBR Outros
enum TipoSeguro ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Remetente Expedidor Recebedor Destinatario Emitente_CTE Tomador_Servico
enum TipoRateioProdutos ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Peso Valor
enum TipoImpressao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Retrato Paisagem
enum TipoAmbiente ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Producao Homologacao
enum TipoProprietarioVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : TACAgregado TACIndependente Outros
enum TipoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Fisica Juridica
enum UnidadeMedida2 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
enum TipoTipoSubareaCliente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Portaria Patio Estacionamento Balanca Carregamento Descarregamento
enum TipoIntegracao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformada NaoPossuiIntegracao Avior FTP Email Avon Natura OpenTech AngelLira SemParar BrasilRisk Buonny NOX Carrefour GoldenService GPA CIOT BuonnyRNTRC Ortec APIGoogle RavizEzevividazCIOT Magalog MundialRisk DiariaMotoristaProprio Piracanjuba OnixSat Trafegus Marfrig Minerva Sascar Logiun InteliPost GPAMDFe Target Raster GPAEscrituracaoCTe RavizEzevividaz MagalogMDFe Omnilink Autotrac QuintrelFourKites Digibee Sighra Telerisco Krona CargoX BrasilRiskGestao PH Infolog Ravex SmartTracking MagalogEscrituracao Riachuelo Boticario MercadoLivre Repom MixTelematics SaintGobain Toledo A52 Intercement Adagio PagBem Trizy ANTT Qbit AX Sefaz Positron Ultragaz GVSAT Kaboo SAD Correios SystemSat Getrak Michelin KuehneNagel Dansales DBTrans Emillenium DTe MicDta VTEX TelhaNorte Vtrack QualP CadastrosMulti Totvs Gadle Cobasi A2 Pamcard Onetrust MarfrigOrdemEmbarque InforDoc Sintegra Isis Magalu GSW DPA DPACiot CTASmart Havan Frota162 Dexco Spytruck Intercab Link RastreamentoCSX Traffilog Protheus Quintrel NSTech Simonetti Marisa Deca
enum TipoUltimoPontoRoteirizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Retornando AteOrigem PontoMaisDistante
enum Vazio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Ida Volta
enum TipoModal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Rodoviario Aereo Aquaviario Ferroviario Dutoviario Multimodal
enum TipoArea ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Raio Poligono Ponto
enum ModoCompraValePedagioTarget ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
enum TipoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Tracao Reboque
enum TipoMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Proprio Terceiro
enum TipoParentesco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
enum TipoRodado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
enum TipoPropriedadeVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Terceiros
enum TipoCarroceria ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
enum TipoPropriedadeContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Proprio Soc
enum SituacaoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaLogistica Nova CalculoFrete AgTransportador AgNFe PendeciaDocumentos AgImpressaoDocumentos ProntoTransporte EmTransporte LiberadoPagamento Encerrada Cancelada AgIntegracao EmTransbordo Anulada Todas PermiteCTeManual
enum SituacaoCancelamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : AgConfirmacao EmCancelamento Cancelada RejeicaoCancelamento Anulada Reprovada AgCancelamentoMDFe AgCancelamentoAverbacaoMDFe AgCancelamentoCTe AgCancelamentoAverbacaoCTe AgIntegracao FinalizandoCancelamento AgAprovacaoSolicitacao SolicitacaoReprovada
enum TipoComponenteFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
enum AcondicionamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Paletizado Estivado Pendurado Granel Outros
enum SituacaoCTeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
enum TipoCancelamentoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Cancelamento Anulacao
enum DirecaoViagemMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Norte Sul Leste Oeste
enum UsoMaterial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Revenda ContinuacaoProcessamento Consumo Imobilizado
enum SituacaoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemSitaucao RecibidoDeMRDR RequisitoDeCompra PrecoPadraoEstimado ProntoTodosUsuarios IntencaoDescontinuar EmDescontinuacao Descontinuado DesativadoCriadoComErro
enum TipoInclusaoPedagioBaseCalculoICMS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : UsarPadrao SempreIncluir NuncaIncluir
enum TipoEmbarcacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
enum TipoServicoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Normal SubContratada NormalESubContratada Redespacho RedespachoIntermediario SVMProprio SVMTerceiro Feeder NaoInformado
enum TipoOperacaoNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Entrada Saida
enum EstadoCivil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Outros Solteiro Casado Divorciado Desquitado Viuvo
enum DiaSemana ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Domingo Segunda Terca Quarta Quinta Sexta Sabado
enum TipoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Filial Matriz Agencia
enum TipoFavorecidoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Motorista
enum TipoEmissaoCTeDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
enum RegimeTributario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado SimplesNacional LucroReal LucroPresumido
enum Escolaridade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
enum TipoContaBanco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Corrente Poupança Salario
enum TipoPagamentoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemPgto Cartao Deposito Transferencia
enum ParametroRateioFormula ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
enum TipoCobrancaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
enum ModalPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
enum TipoModeloVeicularCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemModeloVeicular Todos Geral Reboque Tracao
enum IndicadorIE ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : ContribuinteICMS ContribuinteIsento NaoContribuinte
)T",
R"T(
enum TipoServicoMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
enum TipoPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
enum IndicativoColetaEntrega ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado Coleta Entrega
enum TipoComercial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoComercial Vendedor Gerente Supervisor GerenteNacional GerenteRede GerenteArea Promotor SupervisorRirura
enum SituacaoRetornoFreteRota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos FreteValido TabelaNaoEncontrada NaoEncontrouTipoCarga NaoEncontrouModeloVeicularCarga MaisQueUmaTabelaParaRota
enum TipoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos NFe Avulso CTeSubcontratacao CTe
enum SituacaoDigitalizacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas PendenteDigitalizacao AgAprovocao Digitalizado DigitalizacaoRejeitada Cancelada
enum SituacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas Pendente Justificado RecebidoFisicamente Extraviado EntregueMotorista EnviadoCliente RecebidoCliente Cancelado
enum FretePrepaid ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Collect Prepaid PrepaidAbroad
enum TipoTrafego ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Mutuo Rodoferroviario Rodoviario
enum FerroviaResponsavel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : FerroviaOrigem FerroviaDestino
enum InformacaoManuseio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Im01 Im02 Im03 Im04 Im05 Im06 Im07 Im08 Im09 Im10 Im11 Im12 Im13 Im14 Im15 Im99
enum UnidadeDeMedidaCTeAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Quilograma QuilogramaBruto Litros TI Unidades
enum TipoOutroDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Declaracao Dutoviario Outros
enum ModeloNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NFModelo01Avulsa Produtor
enum ClassificacaoNFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos SemClassificacao Revenda NaoRevenda NFEletronicos GrandesVolumes MateriaPrima Retira VM
enum TipoIMO ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos ApenasIMO TodosDocumentos
enum SituacaoTrackingDocumentacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos SemRegistros TodosRegistros
enum TipoProbe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Probe Termografo
enum SituacaoAlteracaoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : AguardandoAprovacao AguardandoAprovacaoTransportador Aprovada Reprovada
enum RetornoSolicitacaoCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Cancelada EmCancelamento CancelamentoRejeitado AguardandoAprovacao
enum TipoTrackingDocumentacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Cabotagem Feeder
enum TipoPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Entrega Coleta Reentrega
enum PagamentoMaritimo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido Collect Prepaid PrepaidAbroad
enum SituacaoNFeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada
enum ModalidadePagamentoFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Pago A_Pagar Outros NaoDefinido
enum TipoCalculoCargaFracionada ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Tonelada MetroCubito
enum StatusPedidoEmbarcador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos NaoDefinido Aberto BloqueadoPorRegra BloqueadoPorVerba AguardandoSalesForce Liberado Encerrado
enum StatusEXP ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido AguardandoDistrib PEGerado EXPCancelada PEParcialGerado EXPEXPParcialDistrib Distrib PVGerado
enum OrgaoEmissorRG ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
)T"
};
// list types
const char* const tabela01[] = {
R"T(
array ArrayOfMotorista3 of Motorista5 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
array ArrayOfObservacao2 of Observacao4 xml ArrayOfObservacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe
array ArrayOfDocumentoAnteriorPapel of DocumentoAnteriorPapel2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfDocumentoAnterior of DocumentoAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioContainer of ModalAquaviarioContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfSeguro of Seguro2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfQuantidadeCarga of QuantidadeCarga2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfProdutoPerigoso of ProdutoPerigoso2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioContainerDocumento of ModalAquaviarioContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfOutroDocumento of OutroDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfNFe of NFe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfObservacao of Observacao3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfNotaFiscal3 of NotaFiscal6 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfCTe of CTe3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalMultimodalContainer of ModalMultimodalContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalMultimodalContainerDocumento of ModalMultimodalContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalFerroviarioFerrovia of ModalFerroviarioFerrovia2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAereoManuseio of ModalAereoManuseio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfModalAquaviarioBalsa of ModalAquaviarioBalsa2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfTipoOperacao of TipoOperacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfModeloVeicular of ModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfContainer of Container2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfAnexo of Anexo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotorista2 of Motorista6 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfCargaPedidoProduto of CargaPedidoProduto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTransbordo of Transbordo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDistribuicao of Distribuicao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfSchedule of Schedule2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfBlocoCarregamento2 of BlocoCarregamento4 xml ArrayOfBlocoCarregamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTipoCargaEmbarcador of TipoCargaEmbarcador2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotoristaContato of MotoristaContato2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfEDINotfis of EDINotfis2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfFreteNegociadoAprovador of FreteNegociadoAprovador2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfCarregamento of Carregamento3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfBlocoCarregamento of BlocoCarregamento3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
array ArrayOfContaContabil of ContaContabil2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
array ArrayOfDocumentacao of Documentacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
array ArrayOfProtocolos of Protocolos3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
array ArrayOfDiaSemana of DiaSemana ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores
array ArrayOfComponenteAdicional of ComponenteAdicional2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
array ArrayOfEquipamento of Equipamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfVeiculo2 of Veiculo4 xml ArrayOfVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfSubareaCliente of SubareaCliente2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica
array ArrayOfVolume of Volume2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfNotaFiscal2 of NotaFiscal5 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfLote of Lote2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfProduto of Produto3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfBlocosPedidosCarregamento of BlocosPedidosCarregamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfRateioFreteProdutoComponentes of RateioFreteProdutoComponentes2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfProdutoDivisaoCapacidade of ProdutoDivisaoCapacidade2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfRateioFreteProduto of RateioFreteProduto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfDadosBancarios of DadosBancarios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
array ArrayOfCTeAnteriorNota of CTeAnteriorNota2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTe2 of CTe4 xml ArrayOfCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeAnterior of CTeAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfDocumentosCTe of DocumentosCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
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
array ArrayOfOrganizacao of Organizacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
array ArrayOfRetornoAlteracaoPedido of RetornoAlteracaoPedido2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
array ArrayOfFiliais of Filiais2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
array ArrayOfVeiculo of Veiculo3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
array ArrayOfMotorista of Motorista4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
array ArrayOfPedido2 of Pedido5 xml ArrayOfPedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo
array ArrayOfStage of Stage2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo
array ArrayOfstring of string ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array ArrayOfanyType of Variant ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array ArrayOfint of Integer ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
)T"
};
// vehicle, driver, company and place records
const char* const tabela02[] = {
R"T(
class Veiculo3 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest elem Veiculo
  field Placa string
  field Reboques ArrayOfVeiculo items Veiculo
class Marca2 xml Marca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Marca
  field Ativo Boolean
  field CodigoIntegracao string
  field Descricao string
  field TipoVeiculo TipoVeiculo
class Modelo2 xml Modelo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Modelo
  field Ativo Boolean
  field CodigoFIPE string
  field CodigoIntegracao string
  field Descricao string
  field Marca Marca2
  field NumeroEixos Integer
  field PossuiArla32 Boolean
class SegmentoVeiculo2 xml SegmentoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem SegmentoVeiculo
  field Codigo Integer
  field Descricao string
class TecnologiaRastreador2 xml TecnologiaRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TecnologiaRastreador
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
class TipoComunicacaoRastreador2 xml TipoComunicacaoRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TipoComunicacaoRastreador
  field CodigoIntegracao string
  field Descricao string
class Motorista4 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest elem Motorista
  field CPF string
  field Nome string
class Motorista5 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Motorista2
  field Ativo Boolean
  field CPF string
  field Codigo Integer
  field Excluir Boolean
  field Nome string
class Certificado2 xml Certificado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Certificado
  field CertificadoAtivo Boolean
  field DataFim TXSDateTime
  field DataInicio TXSDateTime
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
class Empresa4 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Empresa2
  field ANTT string
  field Bairro string
  field CEP string
  field CNAE string
  field CNPJ string
  field CodigoIBGECidade Integer
  field CodigoIntegracao string
  field Complemento string
  field Contato string
  field DataEmissaoANTT string
  field DataFinalCertificado string
  field DataInicialCertificado string
  field DataValidadeANTT string
  field Email string
  field EmailAdministrativo string
  field EmailContador string
  field Endereco string
  field Fax string
  field InscricaoEstadual string
  field Inscricao_ST string
  field NomeContador string
  field NomeFantasia string
  field Numero string
  field OptanteSimplesNacional Boolean nillable
  field RazaoSocial string
  field Responsavel string
  field SenhaCertificado string
  field SerieCertificado string
  field Status string
  field StatusEmail Boolean
  field StatusEmailAdministrativo Boolean
  field StatusEmailContador Boolean
  field Suframa string
  field Telefone string
  field TelefoneContador string
  field TelefoneContato string
  field TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS
class Filial3 xml Filial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Filial
  field CNPJ string
  field Codigo Integer
  field NomeFantasia string
  field RazaoSocial string
class Filiais2 xml Filiais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Filiais
  field CodigoIntegracao string
  field NCM string
  field Situacao SituacaoFilial
  field UsoMaterial UsoMaterial
class Banco2 xml Banco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Banco
  field CodigoBanco string
  field NomeBanco string
class Organizacao2 xml Organizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Organizacao
  field Canal string
  field CodigoIntegracao string
  field DescricaoHierarquia string
  field Hierarquia string
  field Nivel string
  field Setor string
class Regiao2 xml Regiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Regiao
  field CodigoIntegracao string
  field CodigoIntegracaoLocalidadePolo string
  field Descricao string
  field IBGELocalidadePolo Integer
class MesoRegiao2 xml MesoRegiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem MesoRegiao
  field CodigoIntegracao string
  field Descricao string
class Pais2 xml Pais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Pais
  field CodigoPais Integer
  field NomePais string
  field SiglaPais string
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
class PlanoDeConta2 xml PlanoDeConta ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem PlanoDeConta
  field Codigo Integer
  field CodigoIntegracao string
  field Descricao string
  field Plano string
class TipoDT2 xml TipoDT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem TipoDT
  field CodigoIntegracao string
  field Descricao string
class InformacoesAdicionais2 xml InformacoesAdicionais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem InformacoesAdicionais
  field GlobalStatus string
)T"
};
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
class TipoCargaEmbarcador2 xml TipoCargaEmbarcador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoCargaEmbarcador
  field CNPJsDoTipoCargaNoEmbarcador ArrayOfstring items string
  field ClasseONU string
  field CodigoIntegracao string
  field CodigoPSNONU string
  field Descricao string
  field ObservacaoONU string
  field SequenciaONU string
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
class NotaFiscalContabilizacao2 xml NotaFiscalContabilizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem NotaFiscalContabilizacao
  field CFOPEntrada string
  field CalcularPisCofins Boolean
  field CodigoEmpresa Integer
  field CodigoTransacaoRecebimento string
  field CodigoUnicoNF string
  field ContaTransacao string
  field DataContabilizacao string
  field DataOrdemVenda string
  field DataRecebimentoFisico string
  field Especie string
  field EstruturaVenda string
  field ItemFrete string
  field NomeEmpresa string
  field NumeroRecebimento Integer
  field OrdemVenda string
  field ReversaoRecebimento Boolean
  field TransacaoRecebimento string
  field UC string
class Volume2 xml Volume ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Volume
  field Especie string
  field MarcaVolume string
  field Numeracao string
  field NumeroLacre string
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field Quantidade Integer
class Especie2 xml Especie ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Especie
  field Codigo string
  field Descricao string
class Lote2 xml Lote ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Lote
  field DataFabricacao TXSDateTime
  field DataValidade TXSDateTime
  field NumeroLote string
  field QuantidadeLote TXSDecimal
class FinalidadeProduto2 xml FinalidadeProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem FinalidadeProduto
  field CodigoIntegracao string
  field Descricao string
  field PlanoContaCredito PlanoDeConta2
  field PlanoContaDebito PlanoDeConta2
class MarcaProduto2 xml MarcaProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem MarcaProduto
  field CodigoIntegracao string
  field Descricao string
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
)T"
};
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
class PaginacaoOfint2 xml PaginacaoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfint
  field Itens ArrayOfint items int
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfint51p1vPsU2 xml RetornoOfPaginacaoOfint51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfint51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfint2
  field Status Boolean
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
class RetornoOfint2 xml RetornoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfint
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Integer
  field Status Boolean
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
)T"
};
// addresses, clients, branches and channels
const char* const tabela05[] = {
R"T(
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
  field Ativo Boolean
  field CNPJ string
  field CodigoAtividade Integer
  field CodigoIntegracao string
  field Descricao string
  field Endereco Endereco2
  field TipoFilial TipoFilial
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
class Canhoto2 xml Canhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Canhoto
  field ChaveAcesso string
  field DataEntregaNota string
  field DataEnvioCanhoto string
  field ImagemCanhotoBase64 string
  field Latitude string
  field Longitude string
  field NomeImagemCanhoto string
  field Observacao string
  field Protocolo Integer
  field SituacaoCanhoto SituacaoCanhoto
  field SituacaoDigitalizacaoCanhoto SituacaoDigitalizacaoCanhoto
  field TipoCanhoto TipoCanhoto
)T"
};
// CT-e parts and transport modals
const char* const tabela06[] = {
R"T(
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
class CTeComplementar2 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeComplementar
  field ChaveCTeComplementado string
class CTeAnulacao2 xml CTeAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeAnulacao
  field ChaveCTeAnulado string
  field DataAnulacao TXSDateTime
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
class Observacao3 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Observacao2
  field Campo string
  field Texto string
class ModalAquaviarioBalsa2 xml ModalAquaviarioBalsa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioBalsa
  field Balsa string
class ModalAquaviario2 xml ModalAquaviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviario
  field Balsas ArrayOfModalAquaviarioBalsa items ModalAquaviarioBalsa
  field Direcao string
  field Navio Integer
  field NumeroViagem string
  field ValorAdicionalAfrmm TXSDecimal nillable
  field ValorPrestacaoAfrmm TXSDecimal nillable
class ModalAquaviarioContainerDocumento2 xml ModalAquaviarioContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
class ModalAquaviarioContainer2 xml ModalAquaviarioContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainer
  field Container Integer
  field Documentos ArrayOfModalAquaviarioContainerDocumento items ModalAquaviarioContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
  field NumeroContainer string
class ModalFerroviarioFerrovia2 xml ModalFerroviarioFerrovia ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalFerroviarioFerrovia
  field Ferrovia Double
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
class ModalAereo2 xml ModalAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAereo
  field ClasseTarifa string
  field CodigoTarifa string
  field DataPrevistaEntrega TXSDateTime
  field Dimensao string
  field Manuseios ArrayOfModalAereoManuseio items ModalAereoManuseio
  field NumeroMinuta Int64 nillable
  field NumeroOperacionalConhecimentoAereo Int64 nillable
  field ValorTarifa TXSDecimal nillable
class ModalDutoviario2 xml ModalDutoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalDutoviario
  field DataFimPrestacaoServico TXSDateTime nillable
  field DataInicioPrestacaoServico TXSDateTime nillable
  field ValorTarifa TXSDecimal nillable
class ModalMultimodalContainerDocumento2 xml ModalMultimodalContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
class ModalMultimodalContainer2 xml ModalMultimodalContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainer
  field Container Integer
  field Documentos ArrayOfModalMultimodalContainerDocumento items ModalMultimodalContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
class ModalMultimodal2 xml ModalMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodal
  field Containers ArrayOfModalMultimodalContainer items ModalMultimodalContainer
  field IndicadorNegociavel OpcaoSimNao nillable
  field NumeroCOTM string
)T"
};
// CT-e documents, quantities, insurance, accounting and freight components
const char* const tabela07[] = {
R"T(
class NotaFiscal6 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NotaFiscal3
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
class UnidadeMedida3 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem UnidadeMedida
  field Codigo Integer
  field Descricao string
class QuantidadeCarga2 xml QuantidadeCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem QuantidadeCarga
  field Medida string
  field Quantidade TXSDecimal
  field Unidade UnidadeMedida2
  field UnidadeMedida UnidadeMedida3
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
class Seguro2 xml Seguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Seguro
  field Apolice string
  field Averbacao string
  field CNPJSeguradora string
  field ResponsavelSeguro TipoSeguro
  field Seguradora string
  field Valor TXSDecimal
class ContaContabil2 xml ContaContabil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem ContaContabil
  field CodigoIntegracao string
class CentroResultado4 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem CentroResultado2
  field CodigoIntegracao string
  field Valor TXSDecimal
class Observacao4 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe elem Observacao
  field Descricao string
  field Identificador string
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
class CTeAnteriorNota2 xml CTeAnteriorNota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAnteriorNota
  field ChaveNFe string
  field CodigoProduto string
  field NCMPredominante string
  field Numero string
  field PINSuframa string
  field ReferenciaEDI string
  field Serie string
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
class Componente2 xml Componente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem Componente
  field CodigoIntegracao string
  field Descricao string
  field TipoComponenteFrete TipoComponenteFrete
class ComponenteAdicional2 xml ComponenteAdicional ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem ComponenteAdicional
  field Componente Componente2
  field DescontarValorTotalAReceber Boolean
  field IncluirBaseCalculoICMS Boolean
  field ValorComponente TXSDecimal
class PropostaComercial2 xml PropostaComercial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem PropostaComercial
  field CodigoIntegracao Integer
  field Descricao string
class CargaPedidoProduto2 xml CargaPedidoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CargaPedidoProduto
  field NumeroLotePedidoProdutoLote string
  field PesoTotalEmbalagem TXSDecimal
  field PesoUnitario TXSDecimal
  field Produto string
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field Valor TXSDecimal
  field ValorUnitario TXSDecimal
)T"
};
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
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 xml RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto RetornoSolicitacaoCancelamento
  field Status Boolean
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
)T"
};
// products, freight values, taxes and apportionment
const char* const tabela09[] = {
R"T(
class TipoEmbalagem2 xml TipoEmbalagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem TipoEmbalagem
  field CodigoIntegracao string
  field Descricao string
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida2
class ProdutoDivisaoCapacidade2 xml ProdutoDivisaoCapacidade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem ProdutoDivisaoCapacidade
  field Capacidade TXSDecimal
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field UnidadeDeMedida UnidadeDeMedida2
class Produto3 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem Produto
  field Altura TXSDecimal
  field AlturaCM TXSDecimal
  field Atualizar Boolean
  field CSTICMS string
  field Camada TXSDecimal
  field Canal string
  field CanalDistribuicao string
  field ClasseLogistica string
  field Codigo Integer
  field CodigoDocumentacao string
  field CodigoEAN string
  field CodigoGrupoProduto string
  field CodigoNCM string
  field CodigoNFCI string
  field CodigoOrganizacao string
  field CodigoProduto string
  field CodigocEAN string
  field Comprimento TXSDecimal
  field ComprimentoCM TXSDecimal
  field DescricaoGrupoProduto string
  field DescricaoProduto string
  field EnderecoProduto EnderecoProduto2
  field Filiais ArrayOfFiliais items Filiais
  field FinalidadeProduto FinalidadeProduto2
  field IdDemanda string
  field Imuno Integer nillable
  field InativarCadastro Boolean
  field Largura TXSDecimal
  field LarguraCM TXSDecimal
  field Lastro TXSDecimal
  field LinhaSeparacao LinhaSeparacao2
  field MarcaProduto MarcaProduto2
  field MetroCubito TXSDecimal
  field Observacao string
  field ObservacaoCarga string
  field Organizacao ArrayOfOrganizacao items Organizacao
  field OrigemMercadoria string
  field PalletFechado Boolean
  field PesoLiquidoUnitario TXSDecimal
  field PesoTotalEmbalagem TXSDecimal
  field PesoUnitario TXSDecimal
  field ProdutoDivisoesCapacidade ArrayOfProdutoDivisaoCapacidade items ProdutoDivisaoCapacidade
  field ProdutoLotes ArrayOfLote items Lote
  field QtdPalet TXSDecimal
  field Quantidade TXSDecimal
  field QuantidadeCaixa Integer
  field QuantidadeCaixaPorPallet Integer
  field QuantidadeCaixasVazias Integer
  field QuantidadeCaixasVaziasPlanejadas Integer
  field QuantidadeEmbalagem TXSDecimal
  field QuantidadePallet TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field QuantidadePorCaixa Integer
  field Setor string
  field SetorLogistica string
  field SiglaModalidade string
  field SiglaUnidade string
  field TemperaturaTransporte string
  field TipoEmbalagem TipoEmbalagem2
  field UnidadeMedida string
  field ValorDesconto TXSDecimal
  field ValorTotal TXSDecimal
  field ValorUnitario TXSDecimal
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
class ISS2 xml ISS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS elem ISS
  field Aliquota TXSDecimal
  field IncluirISSBaseCalculo Boolean
  field PercentualRetencao TXSDecimal
  field ValorBaseCalculoISS TXSDecimal
  field ValorISS TXSDecimal
  field ValorRetencaoISS TXSDecimal
class FreteValor2 xml FreteValor ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem FreteValor
  field ComponentesAdicionais ArrayOfComponenteAdicional items ComponenteAdicional
  field FreteFilialEmissora TXSDecimal
  field FreteProprio TXSDecimal
  field ICMS ICMS2
  field ISS ISS2
  field ValorAReceberSemImpostoIncluso TXSDecimal
  field ValorPrestacaoServico TXSDecimal
  field ValorTotalAReceber TXSDecimal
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
)T"
};
// employees, vehicle models, operation types, groupings and stages
const char* const tabela10[] = {
R"T(
class MotoristaContato2 xml MotoristaContato ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem MotoristaContato
  field CPF string
  field DataNascimento string
  field Email string
  field Nome string
  field Telefone string
  field TipoParentesco TipoParentesco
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
class Anexo2 xml Anexo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Anexo
  field Arquivo string
  field Extensao string
  field Nome string
class Produto4 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira elem Produto2
  field CodigoIntegracao string
  field Peso TXSDecimal
  field Quantidade TXSDecimal
class Pedido8 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira elem Pedido4
  field CodigoIntegracao Integer
  field IdLote Integer
  field IdProposta Integer
  field Produtos ArrayOfProduto2 items Produto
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
class GrupoPessoa2 xml GrupoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem GrupoPessoa
  field CodigoIntegracao string
  field Descricao string
  field ModelosVeiculares ArrayOfModeloVeicular items ModeloVeicular
  field TiposOperacaoes ArrayOfTipoOperacao items TipoOperacao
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
)T"
};
// people, companies, owners and transport documents
const char* const tabela11[] = {
R"T(
class DadosBancarios2 xml DadosBancarios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem DadosBancarios
  field Agencia string
  field Banco Banco2
  field DigitoAgencia string
  field NumeroConta string
  field PortadorConta Pessoa2
  field TipoContaBanco TipoContaBanco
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
class Empresa3 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Empresa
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
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa3
  field ValorValePedagio TXSDecimal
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
)T"
};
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
  field Chave string
  field DataEmissao TXSDateTime
  field Destinatario Pessoa2
  field Emitente Pessoa2
  field Numero Integer
  field Peso TXSDecimal
  field PossuiCTe Boolean
  field PossuiNFS Boolean
  field PossuiNFSManual Boolean
  field Produtos ArrayOfProduto items Produto
  field Serie string
  field TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal
  field Valor TXSDecimal
  field ValorFrete TXSDecimal
  field Volumes Integer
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
class DocumentoAnterior2 xml DocumentoAnterior ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnterior
  field ChaveAcesso string
  field Emitente Pessoa2
class DocumentoAnteriorPapel2 xml DocumentoAnteriorPapel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnteriorPapel
  field DataEmissao TXSDateTime
  field Emitente Pessoa2
  field Numero string
  field Serie string
  field TipoDocumentoTransportaAnteriorPapel string
class Protocolos4 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos2
  field Destinatario Pessoa2
  field ParametroIdentificacaoCliente string
  field RastreamentoPedido string
  field Remetente Pessoa2
  field protocoloIntegracaoCarga Integer
  field protocoloIntegracaoPedido Integer
class PaginacaoOfProtocolosVQbIXuKl2 xml PaginacaoOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfProtocolosVQbIXuKl
  field Itens ArrayOfProtocolos2 items Protocolos
  field NumeroTotalDeRegistro Integer
class RetornoOfArrayOfProtocolosVQbIXuKl2 xml RetornoOfArrayOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfProtocolosVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfProtocolos2 items Protocolos
  field Status Boolean
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 xml RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfProtocolosVQbIXuKl2
  field Status Boolean
class RetornoOfProtocolosVQbIXuKl2 xml RetornoOfProtocolosVQbIXuKl ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfProtocolosVQbIXuKl
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Protocolos4
  field Status Boolean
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
  field Empresa Empresa3
  field InativarCadastro Boolean
  field Localidade Endereco2
  field QuantidadeHorasFaturamentoAutomatico Integer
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
)T"
};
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
class Transbordo2 xml Transbordo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Transbordo
  field CodigoIntegracao Integer
  field Navio Navio2
  field Porto Porto2
  field Sequencia Integer
  field Terminal TerminalPorto2
  field Viagem Viagem2
class RetornoOfArrayOfDocumentacaooGuvdyq52 xml RetornoOfArrayOfDocumentacaooGuvdyq5 ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfDocumentacaooGuvdyq5
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfDocumentacao items Documentacao
  field Status Boolean
class Motorista6 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista3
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
  field Transportador Empresa3
  field tipoMotorista TipoMotorista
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
)T"
};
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
)T"
};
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
)T"
};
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
class CentroCusto2 xml CentroCusto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CentroCusto
  field CodigoIntegracao string
  field Descricao string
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
class Averbacao2 xml Averbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Averbacao
  field CNPJResponsavel string
  field CNPJSeguradora string
  field NomeSeguradora string
  field NumeroApolice string
  field NumeroAverbacao string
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
)T"
};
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
)T"
};
std::string joined(const char* const* parts, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += parts[i];
    return text;
}

}  // namespace
const std::vector<TabelaCargas>& TabelasCargas() {
    static const std::vector<TabelaCargas> tabelas = {
        {"enumerations", joined(tabela00, std::size(tabela00))},
        {"list types", joined(tabela01, std::size(tabela01))},
        {"vehicle, driver, company and place records", joined(tabela02, std::size(tabela02))},
        {"load and order records, cancellations and tolls", joined(tabela03, std::size(tabela03))},
        {"bookings and simple reply envelopes", joined(tabela04, std::size(tabela04))},
        {"addresses, clients, branches and channels", joined(tabela05, std::size(tabela05))},
        {"CT-e parts and transport modals", joined(tabela06, std::size(tabela06))},
        {"CT-e documents, quantities, insurance, accounting and freight components", joined(tabela07, std::size(tabela07))},
        {"maritime data, booking receipt, postage, cancellation replies and containers", joined(tabela08, std::size(tabela08))},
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
    return tabelas;
}

}  // namespace services::cargas
