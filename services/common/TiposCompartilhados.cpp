/*
 * Expands the "use" lines of a unit's declaration table from one built-in list of shared
 * declarations. The list is plain text cut into named blocks; the first "use" met parses it into a
 * map from block name to block text, which later calls read without changing it. Expansion walks
 * the table line by line, puts the named block where the "use" stood and copies the other lines as
 * they are. The result is still a table in the same format, which LoadKept then fills with its
 * values and parses. A name that the list does not hold ends the expansion with std::logic_error.
 */
#include "services/common/TiposCompartilhados.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace services {

namespace {

// "== <name>" opens a declaration, which runs to the next one. Where two
// services' copies of a type of one name differ, each has its own, numbered.
const char* const declaracoes = R"T(
== TipoServico
enum TipoServico ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Normal SubContratacao Redespacho RedIntermediario ServVinculadoMultimodal TransporteDePessoas TransporteDeValores ExcessoDeBagagem
== TipoCTE
enum TipoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos Normal Complemento Anulacao Substituto
== StatusMDFe
enum StatusMDFe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
== TipoDocumentoCTe
enum TipoDocumentoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe NF Outros
== TipoDocumentoAnulacao
enum TipoDocumentoAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NFe CTe CTouNF
== OpcaoSimNao
enum OpcaoSimNao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nao Sim Todos
== TipoAverbacaoCTe
enum TipoAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Autorizacao Cancelamento
== TipoPagamento
enum TipoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pago A_Pagar Outros
== TipoDocumentoAverbacao
enum TipoDocumentoAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Conhecimento OrdemServico
== FormaAverbacaoCTE
enum FormaAverbacaoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Definitiva Provisoria
== StatusAverbacaoCTe
enum StatusAverbacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pendente Sucesso Cancelado Enviado AgEmissao AgCancelamento Rejeicao Todos
== TipoTomador
enum TipoTomador ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
== TipoPropostaFeeder
enum TipoPropostaFeeder ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Mercosul Alianca HSBR Outros
== TipoSeguro
enum TipoSeguro ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Remetente Expedidor Recebedor Destinatario Emitente_CTE Tomador_Servico
== TipoImpressao
enum TipoImpressao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Retrato Paisagem
== TipoAmbiente
enum TipoAmbiente ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Producao Homologacao
== TipoProprietarioVeiculo
enum TipoProprietarioVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : TACAgregado TACIndependente Outros
== TipoPessoa
enum TipoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Fisica Juridica
== UnidadeMedida2
enum UnidadeMedida2 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
== TipoModal
enum TipoModal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Rodoviario Aereo Aquaviario Ferroviario Dutoviario Multimodal
== ModoCompraValePedagioTarget
enum ModoCompraValePedagioTarget ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
== TipoVeiculo
enum TipoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Tracao Reboque
== TipoMotorista
enum TipoMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Proprio Terceiro
== TipoParentesco
enum TipoParentesco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
== TipoRodado
enum TipoRodado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
== TipoPropriedadeVeiculo
enum TipoPropriedadeVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Terceiros
== TipoCarroceria
enum TipoCarroceria ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
== TipoPropriedadeContainer
enum TipoPropriedadeContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Proprio Soc
== TipoComponenteFrete
enum TipoComponenteFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
== SituacaoCTeSefaz
enum SituacaoCTeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
== DirecaoViagemMultimodal
enum DirecaoViagemMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Norte Sul Leste Oeste
== UsoMaterial
enum UsoMaterial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Revenda ContinuacaoProcessamento Consumo Imobilizado
== SituacaoFilial
enum SituacaoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemSitaucao RecibidoDeMRDR RequisitoDeCompra PrecoPadraoEstimado ProntoTodosUsuarios IntencaoDescontinuar EmDescontinuacao Descontinuado DesativadoCriadoComErro
== TipoInclusaoPedagioBaseCalculoICMS
enum TipoInclusaoPedagioBaseCalculoICMS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : UsarPadrao SempreIncluir NuncaIncluir
== TipoEmbarcacao
enum TipoEmbarcacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
== TipoServicoCarga
enum TipoServicoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Normal SubContratada NormalESubContratada Redespacho RedespachoIntermediario SVMProprio SVMTerceiro Feeder NaoInformado
== TipoOperacaoNotaFiscal
enum TipoOperacaoNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Entrada Saida
== EstadoCivil
enum EstadoCivil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Outros Solteiro Casado Divorciado Desquitado Viuvo
== TipoFilial
enum TipoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Filial Matriz Agencia
== TipoFavorecidoCIOT
enum TipoFavorecidoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Motorista
== TipoEmissaoCTeDocumentos
enum TipoEmissaoCTeDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
== RegimeTributario
enum RegimeTributario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado SimplesNacional LucroReal LucroPresumido
== Escolaridade
enum Escolaridade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
== TipoContaBanco
enum TipoContaBanco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Corrente Poupança Salario
== TipoPagamentoCIOT
enum TipoPagamentoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemPgto Cartao Deposito Transferencia
== ParametroRateioFormula
enum ParametroRateioFormula ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
== TipoCobrancaMultimodal
enum TipoCobrancaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
== ModalPropostaMultimodal
enum ModalPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
== TipoModeloVeicularCarga
enum TipoModeloVeicularCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemModeloVeicular Todos Geral Reboque Tracao
== IndicadorIE
enum IndicadorIE ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : ContribuinteICMS ContribuinteIsento NaoContribuinte
== TipoServicoMultimodal
enum TipoServicoMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
== TipoPropostaMultimodal
enum TipoPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
== TipoCanhoto
enum TipoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos NFe Avulso CTeSubcontratacao CTe
== SituacaoDigitalizacaoCanhoto
enum SituacaoDigitalizacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas PendenteDigitalizacao AgAprovocao Digitalizado DigitalizacaoRejeitada Cancelada
== SituacaoCanhoto
enum SituacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas Pendente Justificado RecebidoFisicamente Extraviado EntregueMotorista EnviadoCliente RecebidoCliente Cancelado
== TipoTrafego
enum TipoTrafego ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Mutuo Rodoferroviario Rodoviario
== FerroviaResponsavel
enum FerroviaResponsavel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : FerroviaOrigem FerroviaDestino
== InformacaoManuseio
enum InformacaoManuseio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Im01 Im02 Im03 Im04 Im05 Im06 Im07 Im08 Im09 Im10 Im11 Im12 Im13 Im14 Im15 Im99
== UnidadeDeMedidaCTeAereo
enum UnidadeDeMedidaCTeAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Quilograma QuilogramaBruto Litros TI Unidades
== TipoOutroDocumento
enum TipoOutroDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Declaracao Dutoviario Outros
== ModeloNotaFiscal
enum ModeloNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NFModelo01Avulsa Produtor
== ClassificacaoNFe
enum ClassificacaoNFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos SemClassificacao Revenda NaoRevenda NFEletronicos GrandesVolumes MateriaPrima Retira VM
== RetornoSolicitacaoCancelamento
enum RetornoSolicitacaoCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Cancelada EmCancelamento CancelamentoRejeitado AguardandoAprovacao
== SituacaoNFeSefaz
enum SituacaoNFeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada
== ModalidadePagamentoFrete
enum ModalidadePagamentoFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Pago A_Pagar Outros NaoDefinido
== OrgaoEmissorRG
enum OrgaoEmissorRG ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
== ArrayOfObservacao2
array ArrayOfObservacao2 of Observacao4 xml ArrayOfObservacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe
== ArrayOfDocumentoAnteriorPapel
array ArrayOfDocumentoAnteriorPapel of DocumentoAnteriorPapel2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfDocumentoAnterior
array ArrayOfDocumentoAnterior of DocumentoAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalAquaviarioContainer
array ArrayOfModalAquaviarioContainer of ModalAquaviarioContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfSeguro
array ArrayOfSeguro of Seguro2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfQuantidadeCarga
array ArrayOfQuantidadeCarga of QuantidadeCarga2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfProdutoPerigoso
array ArrayOfProdutoPerigoso of ProdutoPerigoso2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalAquaviarioContainerDocumento
array ArrayOfModalAquaviarioContainerDocumento of ModalAquaviarioContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfOutroDocumento
array ArrayOfOutroDocumento of OutroDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfNFe
array ArrayOfNFe of NFe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfObservacao
array ArrayOfObservacao of Observacao3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalMultimodalContainer
array ArrayOfModalMultimodalContainer of ModalMultimodalContainer2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalMultimodalContainerDocumento
array ArrayOfModalMultimodalContainerDocumento of ModalMultimodalContainerDocumento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalFerroviarioFerrovia
array ArrayOfModalFerroviarioFerrovia of ModalFerroviarioFerrovia2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalAereoManuseio
array ArrayOfModalAereoManuseio of ModalAereoManuseio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfModalAquaviarioBalsa
array ArrayOfModalAquaviarioBalsa of ModalAquaviarioBalsa2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
== ArrayOfTipoOperacao
array ArrayOfTipoOperacao of TipoOperacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfModeloVeicular
array ArrayOfModeloVeicular of ModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfContainer
array ArrayOfContainer of Container2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfAnexo
array ArrayOfAnexo of Anexo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfCargaPedidoProduto
array ArrayOfCargaPedidoProduto of CargaPedidoProduto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfTransbordo
array ArrayOfTransbordo of Transbordo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfSchedule
array ArrayOfSchedule of Schedule2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfDivisaoCapacidadeModeloVeicular
array ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfMotoristaContato
array ArrayOfMotoristaContato of MotoristaContato2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== ArrayOfContaContabil
array ArrayOfContaContabil of ContaContabil2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
== ArrayOfComponenteAdicional
array ArrayOfComponenteAdicional of ComponenteAdicional2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
== ArrayOfEquipamento
array ArrayOfEquipamento of Equipamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
== ArrayOfVolume
array ArrayOfVolume of Volume2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
== ArrayOfLote
array ArrayOfLote of Lote2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
== ArrayOfProdutoDivisaoCapacidade
array ArrayOfProdutoDivisaoCapacidade of ProdutoDivisaoCapacidade2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
== ArrayOfDadosBancarios
array ArrayOfDadosBancarios of DadosBancarios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
== ArrayOfCTeAnteriorNota
array ArrayOfCTeAnteriorNota of CTeAnteriorNota2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
== ArrayOfCTeAnterior
array ArrayOfCTeAnterior of CTeAnterior2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
== ArrayOfDocumentosCTe
array ArrayOfDocumentosCTe of DocumentosCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
== ArrayOfOrganizacao
array ArrayOfOrganizacao of Organizacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
== ArrayOfFiliais
array ArrayOfFiliais of Filiais2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
== ArrayOfstring
array ArrayOfstring of string ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
== ArrayOfint
array ArrayOfint of Integer ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
== Marca2
class Marca2 xml Marca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Marca
  field Ativo Boolean
  field CodigoIntegracao string
  field Descricao string
  field TipoVeiculo TipoVeiculo
== Modelo2
class Modelo2 xml Modelo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Modelo
  field Ativo Boolean
  field CodigoFIPE string
  field CodigoIntegracao string
  field Descricao string
  field Marca Marca2
  field NumeroEixos Integer
  field PossuiArla32 Boolean
== SegmentoVeiculo2
class SegmentoVeiculo2 xml SegmentoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem SegmentoVeiculo
  field Codigo Integer
  field Descricao string
== TecnologiaRastreador2
class TecnologiaRastreador2 xml TecnologiaRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TecnologiaRastreador
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
== TipoComunicacaoRastreador2
class TipoComunicacaoRastreador2 xml TipoComunicacaoRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TipoComunicacaoRastreador
  field CodigoIntegracao string
  field Descricao string
== Certificado2
class Certificado2 xml Certificado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Certificado
  field CertificadoAtivo Boolean
  field DataFim TXSDateTime
  field DataInicio TXSDateTime
== Empresa4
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
== Filiais2
class Filiais2 xml Filiais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Filiais
  field CodigoIntegracao string
  field NCM string
  field Situacao SituacaoFilial
  field UsoMaterial UsoMaterial
== Banco2
class Banco2 xml Banco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Banco
  field CodigoBanco string
  field NomeBanco string
== Organizacao2
class Organizacao2 xml Organizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Organizacao
  field Canal string
  field CodigoIntegracao string
  field DescricaoHierarquia string
  field Hierarquia string
  field Nivel string
  field Setor string
== Regiao2
class Regiao2 xml Regiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Regiao
  field CodigoIntegracao string
  field CodigoIntegracaoLocalidadePolo string
  field Descricao string
  field IBGELocalidadePolo Integer
== MesoRegiao2
class MesoRegiao2 xml MesoRegiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem MesoRegiao
  field CodigoIntegracao string
  field Descricao string
== Pais2
class Pais2 xml Pais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Pais
  field CodigoPais Integer
  field NomePais string
  field SiglaPais string
== Localidade2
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
== PlanoDeConta2
class PlanoDeConta2 xml PlanoDeConta ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem PlanoDeConta
  field Codigo Integer
  field CodigoIntegracao string
  field Descricao string
  field Plano string
== TipoCargaEmbarcador2
class TipoCargaEmbarcador2 xml TipoCargaEmbarcador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoCargaEmbarcador
  field CNPJsDoTipoCargaNoEmbarcador ArrayOfstring items string
  field ClasseONU string
  field CodigoIntegracao string
  field CodigoPSNONU string
  field Descricao string
  field ObservacaoONU string
  field SequenciaONU string
== NotaFiscalContabilizacao2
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
== Volume2
class Volume2 xml Volume ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Volume
  field Especie string
  field MarcaVolume string
  field Numeracao string
  field NumeroLacre string
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field Quantidade Integer
== Lote2
class Lote2 xml Lote ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Lote
  field DataFabricacao TXSDateTime
  field DataValidade TXSDateTime
  field NumeroLote string
  field QuantidadeLote TXSDecimal
== FinalidadeProduto2
class FinalidadeProduto2 xml FinalidadeProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem FinalidadeProduto
  field CodigoIntegracao string
  field Descricao string
  field PlanoContaCredito PlanoDeConta2
  field PlanoContaDebito PlanoDeConta2
== MarcaProduto2
class MarcaProduto2 xml MarcaProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem MarcaProduto
  field CodigoIntegracao string
  field Descricao string
== PaginacaoOfint2
class PaginacaoOfint2 xml PaginacaoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfint
  field Itens ArrayOfint items int
  field NumeroTotalDeRegistro Integer
== RetornoOfPaginacaoOfint51p1vPsU2
class RetornoOfPaginacaoOfint51p1vPsU2 xml RetornoOfPaginacaoOfint51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfint51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfint2
  field Status Boolean
== RetornoOfint2
class RetornoOfint2 xml RetornoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfint
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Integer
  field Status Boolean
== RetornoOfboolean2
class RetornoOfboolean2 xml RetornoOfboolean ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfboolean
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Boolean
  field Status Boolean
== RetornoOfstring2
class RetornoOfstring2 xml RetornoOfstring ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfstring
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto string
  field Status Boolean
== EnderecoDadosComplementares2
class EnderecoDadosComplementares2 xml EnderecoDadosComplementares ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem EnderecoDadosComplementares
  field Bairro string
  field Complemento string
  field Endereco string
  field NumeroLote string
== Endereco2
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
== Canhoto2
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
== InformacaoModal2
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
== InformacaoCarga2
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
== Duplicata2
class Duplicata2 xml Duplicata ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Duplicata
  field DataDuplicata TXSDateTime
  field Parcela Integer
  field ValorDuplicata TXSDecimal
== CTeAnulacao2
class CTeAnulacao2 xml CTeAnulacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeAnulacao
  field ChaveCTeAnulado string
  field DataAnulacao TXSDateTime
== CTeSubstituicao2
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
== ModalAquaviarioBalsa2
class ModalAquaviarioBalsa2 xml ModalAquaviarioBalsa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioBalsa
  field Balsa string
== ModalAquaviario2
class ModalAquaviario2 xml ModalAquaviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviario
  field Balsas ArrayOfModalAquaviarioBalsa items ModalAquaviarioBalsa
  field Direcao string
  field Navio Integer
  field NumeroViagem string
  field ValorAdicionalAfrmm TXSDecimal nillable
  field ValorPrestacaoAfrmm TXSDecimal nillable
== ModalAquaviarioContainerDocumento2
class ModalAquaviarioContainerDocumento2 xml ModalAquaviarioContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
== ModalAquaviarioContainer2
class ModalAquaviarioContainer2 xml ModalAquaviarioContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAquaviarioContainer
  field Container Integer
  field Documentos ArrayOfModalAquaviarioContainerDocumento items ModalAquaviarioContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
  field NumeroContainer string
== ModalFerroviarioFerrovia2
class ModalFerroviarioFerrovia2 xml ModalFerroviarioFerrovia ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalFerroviarioFerrovia
  field Ferrovia Double
== ModalFerroviario2
class ModalFerroviario2 xml ModalFerroviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalFerroviario
  field ChaveCTeFerroviaOrigem string
  field FerroviaEmitente FerroviaResponsavel nillable
  field Ferrovias ArrayOfModalFerroviarioFerrovia items ModalFerroviarioFerrovia
  field NumeroFluxoFerroviario string
  field ResponsavelFaturamento FerroviaResponsavel nillable
  field TipoTrafego TipoTrafego
  field ValorFrete TXSDecimal
== ModalAereoManuseio2
class ModalAereoManuseio2 xml ModalAereoManuseio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAereoManuseio
  field InformacaoManuseio InformacaoManuseio
== ModalAereo2
class ModalAereo2 xml ModalAereo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalAereo
  field ClasseTarifa string
  field CodigoTarifa string
  field DataPrevistaEntrega TXSDateTime
  field Dimensao string
  field Manuseios ArrayOfModalAereoManuseio items ModalAereoManuseio
  field NumeroMinuta Int64 nillable
  field NumeroOperacionalConhecimentoAereo Int64 nillable
  field ValorTarifa TXSDecimal nillable
== ModalDutoviario2
class ModalDutoviario2 xml ModalDutoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalDutoviario
  field DataFimPrestacaoServico TXSDateTime nillable
  field DataInicioPrestacaoServico TXSDateTime nillable
  field ValorTarifa TXSDecimal nillable
== ModalMultimodalContainerDocumento2
class ModalMultimodalContainerDocumento2 xml ModalMultimodalContainerDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainerDocumento
  field Chave string
  field Numero string
  field Serie string
  field TipoDocumento TipoDocumentoCTe
  field UnidadeMedidaRateada TXSDecimal
== ModalMultimodalContainer2
class ModalMultimodalContainer2 xml ModalMultimodalContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodalContainer
  field Container Integer
  field Documentos ArrayOfModalMultimodalContainerDocumento items ModalMultimodalContainerDocumento
  field Lacre1 string
  field Lacre2 string
  field Lacre3 string
== ModalMultimodal2
class ModalMultimodal2 xml ModalMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalMultimodal
  field Containers ArrayOfModalMultimodalContainer items ModalMultimodalContainer
  field IndicadorNegociavel OpcaoSimNao nillable
  field NumeroCOTM string
== OutroDocumento2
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
== UnidadeMedida3
class UnidadeMedida3 xml UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem UnidadeMedida
  field Codigo Integer
  field Descricao string
== QuantidadeCarga2
class QuantidadeCarga2 xml QuantidadeCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem QuantidadeCarga
  field Medida string
  field Quantidade TXSDecimal
  field Unidade UnidadeMedida2
  field UnidadeMedida UnidadeMedida3
== ProdutoPerigoso2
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
== Seguro2
class Seguro2 xml Seguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Seguro
  field Apolice string
  field Averbacao string
  field CNPJSeguradora string
  field ResponsavelSeguro TipoSeguro
  field Seguradora string
  field Valor TXSDecimal
== ContaContabil2
class ContaContabil2 xml ContaContabil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem ContaContabil
  field CodigoIntegracao string
== DocumentosCTe2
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
== CTeAnteriorNota2
class CTeAnteriorNota2 xml CTeAnteriorNota ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAnteriorNota
  field ChaveNFe string
  field CodigoProduto string
  field NCMPredominante string
  field Numero string
  field PINSuframa string
  field ReferenciaEDI string
  field Serie string
== CTeAnterior2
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
== Componente2
class Componente2 xml Componente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem Componente
  field CodigoIntegracao string
  field Descricao string
  field TipoComponenteFrete TipoComponenteFrete
== ComponenteAdicional2
class ComponenteAdicional2 xml ComponenteAdicional ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem ComponenteAdicional
  field Componente Componente2
  field DescontarValorTotalAReceber Boolean
  field IncluirBaseCalculoICMS Boolean
  field ValorComponente TXSDecimal
== PropostaComercial2
class PropostaComercial2 xml PropostaComercial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem PropostaComercial
  field CodigoIntegracao Integer
  field Descricao string
== CargaPedidoProduto2
class CargaPedidoProduto2 xml CargaPedidoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CargaPedidoProduto
  field NumeroLotePedidoProdutoLote string
  field PesoTotalEmbalagem TXSDecimal
  field PesoUnitario TXSDecimal
  field Produto string
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field Valor TXSDecimal
  field ValorUnitario TXSDecimal
== RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 xml RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto RetornoSolicitacaoCancelamento
  field Status Boolean
== Navio2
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
== TipoContainer2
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
== Container2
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
== TipoEmbalagem2
class TipoEmbalagem2 xml TipoEmbalagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem TipoEmbalagem
  field CodigoIntegracao string
  field Descricao string
== UnidadeDeMedida2.1
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida2
== ProdutoDivisaoCapacidade2
class ProdutoDivisaoCapacidade2 xml ProdutoDivisaoCapacidade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem ProdutoDivisaoCapacidade
  field Capacidade TXSDecimal
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field UnidadeDeMedida UnidadeDeMedida2
== ICMS2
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
== ISS2
class ISS2 xml ISS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS elem ISS
  field Aliquota TXSDecimal
  field IncluirISSBaseCalculo Boolean
  field PercentualRetencao TXSDecimal
  field ValorBaseCalculoISS TXSDecimal
  field ValorISS TXSDecimal
  field ValorRetencaoISS TXSDecimal
== FreteValor2
class FreteValor2 xml FreteValor ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem FreteValor
  field ComponentesAdicionais ArrayOfComponenteAdicional items ComponenteAdicional
  field FreteFilialEmissora TXSDecimal
  field FreteProprio TXSDecimal
  field ICMS ICMS2
  field ISS ISS2
  field ValorAReceberSemImpostoIncluso TXSDecimal
  field ValorPrestacaoServico TXSDecimal
  field ValorTotalAReceber TXSDecimal
== MotoristaContato2
class MotoristaContato2 xml MotoristaContato ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem MotoristaContato
  field CPF string
  field DataNascimento string
  field Email string
  field Nome string
  field Telefone string
  field TipoParentesco TipoParentesco
== Anexo2
class Anexo2 xml Anexo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Anexo
  field Arquivo string
  field Extensao string
  field Nome string
== DivisaoCapacidadeModeloVeicular2
class DivisaoCapacidadeModeloVeicular2 xml DivisaoCapacidadeModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem DivisaoCapacidadeModeloVeicular
  field Capacidade TXSDecimal
  field Codigo Integer
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field UnidadeDeMedida UnidadeDeMedida2
== ModeloVeicular2
class ModeloVeicular2 xml ModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem ModeloVeicular
  field CodigoAgrupamentoCarga string
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
  field DivisaoCapacidade ArrayOfDivisaoCapacidadeModeloVeicular items DivisaoCapacidadeModeloVeicular
  field QuantidadeExtraExcedenteTolerado TXSDecimal
  field TipoModeloVeicular TipoModeloVeicularCarga
== TipoOperacao2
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
== GrupoPessoa2
class GrupoPessoa2 xml GrupoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem GrupoPessoa
  field CodigoIntegracao string
  field Descricao string
  field ModelosVeiculares ArrayOfModeloVeicular items ModeloVeicular
  field TiposOperacaoes ArrayOfTipoOperacao items TipoOperacao
== DadosBancarios2
class DadosBancarios2 xml DadosBancarios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem DadosBancarios
  field Agencia string
  field Banco Banco2
  field DigitoAgencia string
  field NumeroConta string
  field PortadorConta Pessoa2
  field TipoContaBanco TipoContaBanco
== Pessoa2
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
== Empresa3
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
== Proprietario2
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa3
  field ValorValePedagio TXSDecimal
== DocumentoAnterior2
class DocumentoAnterior2 xml DocumentoAnterior ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnterior
  field ChaveAcesso string
  field Emitente Pessoa2
== DocumentoAnteriorPapel2
class DocumentoAnteriorPapel2 xml DocumentoAnteriorPapel ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DocumentoAnteriorPapel
  field DataEmissao TXSDateTime
  field Emitente Pessoa2
  field Numero string
  field Serie string
  field TipoDocumentoTransportaAnteriorPapel string
== RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 xml RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfProtocolosVQbIXuKl2
  field Status Boolean
== Porto2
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
== TerminalPorto2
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
== Schedule2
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
== Viagem2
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
== Transbordo2
class Transbordo2 xml Transbordo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Transbordo
  field CodigoIntegracao Integer
  field Navio Navio2
  field Porto Porto2
  field Sequencia Integer
  field Terminal TerminalPorto2
  field Viagem Viagem2
== CentroCusto2
class CentroCusto2 xml CentroCusto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CentroCusto
  field CodigoIntegracao string
  field Descricao string
== Averbacao2
class Averbacao2 xml Averbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Averbacao
  field CNPJResponsavel string
  field CNPJSeguradora string
  field NomeSeguradora string
  field NumeroApolice string
  field NumeroAverbacao string
== UnidadeMedida
enum UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
== TipoCompraValePedagio
enum TipoCompraValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Cartao Tag Cupom
== ArrayOfMotorista
array ArrayOfMotorista of Motorista2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
== StreamBody
array StreamBody of Byte ns http://schemas.microsoft.com/Message
== ArrayOfVeiculo
array ArrayOfVeiculo of Veiculo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
== Equipamento2
class Equipamento2 xml Equipamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Equipamento
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeTanque TXSDecimal
  field CentroResultado CentroResultado2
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
== ValePedagio2
class ValePedagio2 xml ValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe elem ValePedagio
  field CNPJFornecedor string
  field CNPJResponsavel string
  field CodigoAgendamentoPorto string
  field NumeroComprovante string
  field QuantidadeEixos Integer
  field TipoCompra TipoCompraValePedagio nillable
  field ValorValePedagio TXSDecimal
== CentroResultado2
class CentroResultado2 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado
  field Codigo Integer
  field Descricao string
== UnidadeDeMedida2.2
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida
== TipoDocumentoRetorno
enum TipoDocumentoRetorno ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PDF XML Todos

# The fields of classes that several services declare alike under names of
# their own: each keeps its class line and names the fields with "use".
== campos:Motorista.1
  field Ativo Boolean
  field CPF string
  field Codigo Integer
  field Excluir Boolean
  field Nome string
== campos:Filial
  field Ativo Boolean
  field CNPJ string
  field CodigoAtividade Integer
  field CodigoIntegracao string
  field Descricao string
  field Endereco Endereco2
  field TipoFilial TipoFilial
== campos:NotaFiscal.1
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
== campos:Produto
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
== campos:NotaFiscal.2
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
== campos:Protocolos
  field Destinatario Pessoa2
  field ParametroIdentificacaoCliente string
  field RastreamentoPedido string
  field Remetente Pessoa2
  field protocoloIntegracaoCarga Integer
  field protocoloIntegracaoPedido Integer
== campos:Motorista.2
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
== campos:Empresa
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
)T";

// The keys are labels for "use" lines and need not equal the type declared in the block.
// "UnidadeDeMedida2.1" and "UnidadeDeMedida2.2" both hold a class UnidadeDeMedida2; they differ in
// the type of its UnidadeMedida field, which is the enumeration UnidadeMedida2 in the first and
// UnidadeMedida in the second. A table picks one of the two, together with the enumeration that
// belongs to it. Renaming a label breaks each table that names it, even when the declaration below
// it is unchanged.
const std::map<std::string, std::string>& porNome() {
    // Parsed on the first call and shared from then on; the language lets only one thread run the
    // initialiser while others wait. Being local, the map is also ready for a unit that loads its
    // table during static initialisation, because the text it reads is a constant pointer to a
    // literal and needs no start-up code. If parsing throws, the map counts as not initialised, so
    // the next call parses again and fails in the same way.
    static const std::map<std::string, std::string> map = [] {
        // Blocks are stored as raw text, and the types they mention are not followed. Modelo2 has
        // a field of type Marca2, and Marca2 one of type TipoVeiculo, yet "use Modelo2" brings in
        // neither: a table names each block it wants. Following the names would need a guard
        // against cycles, since DadosBancarios2 has a field of type Pessoa2 and Pessoa2 has one of
        // type DadosBancarios2.
        std::map<std::string, std::string> m;
        // The literal starts with a line break, so the first line read is empty; it is dropped
        // because no block is open yet. The break before the closing delimiter does not produce an
        // extra empty line at the end, as getline reports nothing after a final line break. Names
        // are not examined byte by byte, so the non-ASCII letters in values such as "Poupança"
        // pass through just as the literal holds them.
        std::istringstream in(declaracoes);
        // The label of the block being filled. It is empty only until the first heading and is not
        // cleared afterwards, so a block runs on to the next heading and the last one to the end
        // of the text. Anything meant to stand between two blocks therefore has to be a comment
        // line, or it becomes part of the block above it.
        std::string current;
        // Each line meets one of three fates: it opens a block, joins the open block, or is
        // dropped. For "== TipoImpressao" followed by its enum line, the first pass creates an
        // empty entry and the second stores the enum line in it; the next heading then moves on to
        // a new entry.
        for (std::string line; std::getline(in, line);) {
            // With 0 as its start position, rfind can match only at the very beginning, so this is
            // a prefix test that does not scan the line. The space belongs to the mark: "==Nome",
            // or a heading with spaces in front of it, would not open a block but be added as text
            // to the one before.
            if (line.rfind("== ", 0) == 0) {
                // The rest of the line is the label, untrimmed: "== campos:Motorista.1" gives
                // "campos:Motorista.1", and a trailing space would become part of the key and hide
                // the block from a "use" without it. The code attaches no meaning to "campos:" or
                // to a final number. The numbers keep variants apart: in campos:NotaFiscal.1 the
                // field Numero is a string, in campos:NotaFiscal.2 an Integer.
                current = line.substr(3);
                // A repeated label has to stop here. emplace would leave the first entry in place,
                // and the lines that follow would then be appended to it, giving one block that
                // holds two declarations. Comparing the texts is not attempted: even an identical
                // second copy is refused. A variant of a type needs a label of its own, such as
                // the next number.
                if (!m.emplace(current, std::string()).second) throw std::logic_error("shared type twice: " + current);
            } else if (!current.empty() && line.rfind("# ", 0) != 0) {
                // The heading has already created this entry, so the lookup finds it and inserts
                // nothing. Comment lines do not get this far, but only those with "# " at the very
                // start; an indented one would stay in the block. Blank lines do get here: the one
                // before the comment on the field lists belongs to TipoDocumentoRetorno, whose
                // text therefore ends in a line break and leaves a blank line in a table that uses
                // it.
                std::string& text = m[current];
                // A line break goes between lines and not after the last one, because the
                // expansion puts its own break before the table's next line. Marca2, a class line
                // and four fields, becomes five lines with four breaks. The two leading spaces of
                // field lines are kept. Lists that happen to be equal are still separate text:
                // campos:Empresa repeats the fields of Empresa3, so a field added to one does not
                // appear in the other.
                text += (text.empty() ? "" : "\n") + line;
            }
        }
        // Block contents are not checked before the map is handed over. A heading followed
        // directly by another would leave an empty text, and a "use" of it would turn into an
        // empty line without an error. Mistakes inside a declaration likewise pass through here
        // and first meet a parser when a table that uses the block is loaded.
        return m;
    }();
    // Returned by reference to a const map, so callers can neither add nor change a block, and
    // iterators and texts taken from it stay valid between calls.
    return map;
}

}  // namespace

// One pass only: text that has been put in is not searched again. The shared blocks contain no
// "use" lines themselves, and one added there would arrive in the result unexpanded. "use
// ContaContabil2" becomes two lines, the class line and its single field; the lines before and
// after it keep their order. Because a block can be many lines long, positions in the result no
// longer match those in the table as written.
std::string ComTiposCompartilhados(const std::string& table) {
    // Built apart from the argument, which is read to its end unchanged. LoadKept depends on this,
    // since it assigns the result to the very string it passes in. If a name is not found, the
    // partial text is discarded and the caller's table is still as it was.
    std::string out;
    // Lines are cut at the line feed alone. In text with carriage returns, the return stays at the
    // end of each line: copied lines keep it without harm to their content, but after "use" it
    // would become part of the name and no block would be found.
    std::istringstream in(table);
    // A flag is needed because testing for empty output would not do. A table written as a raw
    // string often starts with a line break, so its first line is empty and the output is still
    // empty when the second line comes; the break between the two would then be lost.
    bool first = true;
    // The flag is cleared in the loop's step, after the body, so just the first line sees it set,
    // whichever branch that line took. A last line without a line break is still delivered and
    // handled like the others.
    for (std::string line; std::getline(in, line); first = false) {
        // The break is written before a line instead of after it, so the loop itself adds none at
        // the end: "a" and "b" give "a", a break and "b". Whether the text should end in a break
        // is settled after the loop, where the table's own last character can be examined.
        if (!first) out += '\n';
        // Skips spaces only, so a "use" may be indented to sit under its class line. A line
        // indented with a tab is not recognised and is copied as it stands. For an empty line, or
        // one of nothing but spaces, the result is npos.
        const std::size_t at = line.find_first_not_of(' ');
        // The npos test must come first, since compare throws std::out_of_range for a position
        // beyond the line's end. The fourth character is the space, which keeps a word like "user"
        // from matching; a line too short to hold all four simply compares unequal. A commented "#
        // use Marca2" is left alone too, because its first character other than a space is the
        // "#".
        if (at != std::string::npos && line.compare(at, 4, "use ") == 0) {
            // In "  use campos:Filial" the word starts at 2, so the name starts at 6 and is
            // "campos:Filial". All that follows counts, without trimming: a second space after
            // "use", a trailing space or a remark on the same line would make a name that is not
            // found. The start cannot lie beyond the line's end, as four characters have just
            // matched.
            const std::string name = line.substr(at + 4);
            // The match is exact and case-sensitive, so a numbered variant has to be asked for
            // with its number; "UnidadeDeMedida2" alone is not a label. The list is first parsed
            // on reaching this step, which means that a label given twice comes to light with the
            // first table that has a "use" line, whatever block it wants. A table without such
            // lines never causes the list to be read.
            const auto found = porNome().find(name);
            // The first unknown name ends the work. In LoadKept this happens before a schema is
            // built or kept, so a failed load leaves nothing behind there. The message shows the
            // name exactly as it was read, including a stray space or carriage return at its end,
            // which is worth looking for when the block seems to exist.
            if (found == porNome().end()) throw std::logic_error("no shared declaration " + name);
            // The whole line goes, with its indentation, as the block's lines bring their own.
            // Under a class line, "  use campos:Filial" turns into seven field lines that continue
            // that class, and further fields may follow it in the table. The block is put in again
            // each time it is named: this is how one field list serves several classes, whereas
            // naming a type's block twice would put its declaration in the table twice.
            out += found->second;
        } else {
            // Comments, blank lines and "{key}" markers pass through untouched. LoadKept fills the
            // markers only afterwards, which has two effects: a marker inside a shared block would
            // be filled as well, and a marker in the name of a "use" line is still unfilled when
            // the name is looked up, so such a line fails.
            out += line;
        }
    }
    // getline drops a last empty line: keep the table's own ending.
    if (!table.empty() && table.back() == '\n') out += '\n';
    // A table "use ContaContabil2" with a final break gives the class line, a break, the field
    // line and a break; without the final break the text ends at the field line. An empty table
    // runs no pass of the loop and comes back empty.
    return out;
}

}  // namespace services
