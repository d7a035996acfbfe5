#include "services/nfe/WSNFe.h"

#include "services/common/Registration.h"

namespace services::nfe {

namespace {

// Every field optional; texts, objects and arrays nillable, a value only
// where marked.
const char* const table = R"(
enum TipoTomador ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
enum TipoPropostaFeeder ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Mercosul Alianca HSBR Outros
enum UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
enum TipoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Fisica Juridica
enum TipoDocumentoAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Conhecimento OrdemServico
enum TipoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Pago A_Pagar Outros
enum FormaAverbacaoCTE ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Definitiva Provisoria
enum TipoProprietarioVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : TACAgregado TACIndependente Outros
enum TipoCompraValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Cartao Tag Cupom
enum StatusNfe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizado Cancelado
enum TipoComponenteFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
enum RetornoSolicitacaoCancelamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Cancelada EmCancelamento CancelamentoRejeitado AguardandoAprovacao
enum DirecaoViagemMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Norte Sul Leste Oeste
enum TipoCobrancaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
enum TipoPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
enum ModalPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
enum TipoContaBanco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Corrente Poupança Salario
enum TipoModeloVeicularCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemModeloVeicular Todos Geral Reboque Tracao
enum RegimeTributario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado SimplesNacional LucroReal LucroPresumido
enum TipoEmissaoCTeDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
enum ParametroRateioFormula ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
enum TipoServicoMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
enum IndicadorIE ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : ContribuinteICMS ContribuinteIsento NaoContribuinte
enum TipoPropriedadeContainer ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Proprio Soc
enum TipoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos NFe Avulso CTeSubcontratacao CTe
enum ClassificacaoNFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos SemClassificacao Revenda NaoRevenda NFEletronicos GrandesVolumes MateriaPrima Retira VM
enum SituacaoDigitalizacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas PendenteDigitalizacao AgAprovocao Digitalizado DigitalizacaoRejeitada Cancelada
enum SituacaoCanhoto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas Pendente Justificado RecebidoFisicamente Extraviado EntregueMotorista EnviadoCliente RecebidoCliente Cancelado
enum TipoPropriedadeVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Terceiros
enum TipoRodado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
enum TipoCarroceria ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
enum TipoParentesco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
enum TipoMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Proprio Terceiro
enum TipoServicoCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Normal SubContratada NormalESubContratada Redespacho RedespachoIntermediario SVMProprio SVMTerceiro Feeder NaoInformado
enum TipoEmbarcacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
enum TipoInclusaoPedagioBaseCalculoICMS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : UsarPadrao SempreIncluir NuncaIncluir
enum ModoCompraValePedagioTarget ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
enum TipoNotaFiscalIntegrada ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Faturamento RemessaPallet
enum EstadoCivil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Outros Solteiro Casado Divorciado Desquitado Viuvo
enum TipoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Filial Matriz Agencia
enum SituacaoFilial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemSitaucao RecibidoDeMRDR RequisitoDeCompra PrecoPadraoEstimado ProntoTodosUsuarios IntencaoDescontinuar EmDescontinuacao Descontinuado DesativadoCriadoComErro
enum ModalidadePagamentoFrete ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Pago A_Pagar Outros NaoDefinido
enum TipoFavorecidoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Motorista
enum TipoPagamentoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemPgto Cartao Deposito Transferencia
enum TipoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Tracao Reboque
enum Escolaridade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
enum TipoOperacaoNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Entrada Saida
enum UsoMaterial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Revenda ContinuacaoProcessamento Consumo Imobilizado
enum SituacaoNFeSefaz ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Autorizada Cancelada Denegada
enum OrgaoEmissorRG ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
array ArrayOfNotaFiscal of NotaFiscal4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfNotaFiscalChave of NotaFiscalChave2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfCanhoto of Canhoto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfVolume of Volume2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfCanhotoAvulso of CanhotoAvulso2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfTokenNF of TokenNF2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfLote of Lote2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
array ArrayOfProtocolos of Protocolos4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfNotaFiscal2 of NotaFiscal3 xml ArrayOfNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
array ArrayOfComponenteAdicional of ComponenteAdicional2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
array ArrayOfDadosNotaFiscal of DadosNotaFiscal2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe
array ArrayOfDadosBancarios of DadosBancarios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
array ArrayOfTipoOperacao of TipoOperacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfModeloVeicular of ModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotoristaContato of MotoristaContato2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotorista of Motorista2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfCargaPedidoProduto of CargaPedidoProduto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfAnexo of Anexo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfContainer of Container2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTransbordo of Transbordo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfSchedule of Schedule2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array StreamBody of Byte ns http://schemas.microsoft.com/Message
array ArrayOfstring of string ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array ArrayOfOrganizacao of Organizacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
array ArrayOfFiliais of Filiais2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
array ArrayOfProduto of Produto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfProdutoDivisaoCapacidade of ProdutoDivisaoCapacidade2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
array ArrayOfEquipamento of Equipamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfVeiculo of Veiculo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
class Certificado2 xml Certificado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Certificado
  field CertificadoAtivo Boolean
  field DataFim TXSDateTime
  field DataInicio TXSDateTime
class DadosBancarios2 xml DadosBancarios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem DadosBancarios
  field Agencia string
  field Banco Banco2
  field DigitoAgencia string
  field NumeroConta string
  field PortadorConta Pessoa2
  field TipoContaBanco TipoContaBanco
class Banco2 xml Banco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Banco
  field CodigoBanco string
  field NomeBanco string
class GrupoPessoa2 xml GrupoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem GrupoPessoa
  field CodigoIntegracao string
  field Descricao string
  field ModelosVeiculares ArrayOfModeloVeicular items ModeloVeicular
  field TiposOperacaoes ArrayOfTipoOperacao items TipoOperacao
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
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 xml RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfProtocolosVQbIXuKl2
  field Status Boolean
class RetornoOfint2 xml RetornoOfint ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfint
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Integer
  field Status Boolean
class RetornoOfstring2 xml RetornoOfstring ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfstring
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto string
  field Status Boolean
class RetornoOfboolean2 xml RetornoOfboolean ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfboolean
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Boolean
  field Status Boolean
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 xml RetornoOfCanhotoNotaFiscal6G1AQy_Sx ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCanhotoNotaFiscal6G1AQy_Sx
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CanhotoNotaFiscal2
  field Status Boolean
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 xml RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto RetornoSolicitacaoCancelamento
  field Status Boolean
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
class MesoRegiao2 xml MesoRegiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem MesoRegiao
  field CodigoIntegracao string
  field Descricao string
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
class Regiao2 xml Regiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Regiao
  field CodigoIntegracao string
  field CodigoIntegracaoLocalidadePolo string
  field Descricao string
  field IBGELocalidadePolo Integer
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
class TipoComunicacaoRastreador2 xml TipoComunicacaoRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TipoComunicacaoRastreador
  field CodigoIntegracao string
  field Descricao string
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
class Marca2 xml Marca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Marca
  field Ativo Boolean
  field CodigoIntegracao string
  field Descricao string
  field TipoVeiculo TipoVeiculo
class SegmentoVeiculo2 xml SegmentoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem SegmentoVeiculo
  field Codigo Integer
  field Descricao string
class TecnologiaRastreador2 xml TecnologiaRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TecnologiaRastreador
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
class Modelo2 xml Modelo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Modelo
  field Ativo Boolean
  field CodigoFIPE string
  field CodigoIntegracao string
  field Descricao string
  field Marca Marca2
  field NumeroEixos Integer
  field PossuiArla32 Boolean
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa3
  field ValorValePedagio TXSDecimal
class DadosNotaFiscal2 xml DadosNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe elem DadosNotaFiscal
  field Chave string
  field CodigoIntegracaoDestinatario string
  field CodigoIntegracaoEmitente string
  field Numero Integer
  field NumeroCarga string
  field Serie string
class Componente2 xml Componente ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem Componente
  field CodigoIntegracao string
  field Descricao string
  field TipoComponenteFrete TipoComponenteFrete
class ComponenteAdicional2 xml ComponenteAdicional ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem ComponenteAdicional
  field Componente Componente2
  field DescontarValorTotalAReceber Boolean
  field IncluirBaseCalculoICMS Boolean
  field ValorComponente TXSDecimal
class FreteValor2 xml FreteValor ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete elem FreteValor
  field ComponentesAdicionais ArrayOfComponenteAdicional items ComponenteAdicional
  field FreteFilialEmissora TXSDecimal
  field FreteProprio TXSDecimal
  field ICMS ICMS2
  field ISS ISS2
  field ValorAReceberSemImpostoIncluso TXSDecimal
  field ValorPrestacaoServico TXSDecimal
  field ValorTotalAReceber TXSDecimal
class Protocolos4 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos
  field Destinatario Pessoa2
  field ParametroIdentificacaoCliente string
  field RastreamentoPedido string
  field Remetente Pessoa2
  field protocoloIntegracaoCarga Integer
  field protocoloIntegracaoPedido Integer
class NotaFiscal3 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem NotaFiscal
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
class CanhotoNotaFiscal2 xml CanhotoNotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem CanhotoNotaFiscal
  field Arquivo string
  field Extensao string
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
class Lote2 xml Lote ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Lote
  field DataFabricacao TXSDateTime
  field DataValidade TXSDateTime
  field NumeroLote string
  field QuantidadeLote TXSDecimal
class Volume2 xml Volume ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem Volume
  field Especie string
  field MarcaVolume string
  field Numeracao string
  field NumeroLacre string
  field PesoBruto TXSDecimal
  field PesoLiquido TXSDecimal
  field Quantidade Integer
class CanhotoAvulso2 xml CanhotoAvulso ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem CanhotoAvulso
  field DataEmissao string
  field Destinatario Pessoa2
  field Numero Integer
  field PDF string
  field SituacaoCanhoto SituacaoCanhoto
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
class TokenNF2 xml TokenNF ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem TokenNF
  field AverbacaoNF Averbacao2
  field TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada
  field Token string
class NotaFiscalChave2 xml NotaFiscalChave ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe elem NotaFiscalChave
  field ChaveNFe string
  field NumeroFatura string
  field Status StatusNfe
  field TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada
class ValePedagio2 xml ValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe elem ValePedagio
  field CNPJFornecedor string
  field CNPJResponsavel string
  field CodigoAgendamentoPorto string
  field NumeroComprovante string
  field QuantidadeEixos Integer
  field TipoCompra TipoCompraValePedagio nillable
  field ValorValePedagio TXSDecimal
class ISS2 xml ISS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS elem ISS
  field Aliquota TXSDecimal
  field IncluirISSBaseCalculo Boolean
  field PercentualRetencao TXSDecimal
  field ValorBaseCalculoISS TXSDecimal
  field ValorISS TXSDecimal
  field ValorRetencaoISS TXSDecimal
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
class Organizacao2 xml Organizacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Organizacao
  field Canal string
  field CodigoIntegracao string
  field DescricaoHierarquia string
  field Hierarquia string
  field Nivel string
  field Setor string
class Filiais2 xml Filiais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido elem Filiais
  field CodigoIntegracao string
  field NCM string
  field Situacao SituacaoFilial
  field UsoMaterial UsoMaterial
class PlanoDeConta2 xml PlanoDeConta ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem PlanoDeConta
  field Codigo Integer
  field CodigoIntegracao string
  field Descricao string
  field Plano string
class CentroResultado2 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado
  field Codigo Integer
  field Descricao string
class EnderecoProduto2 xml EnderecoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos elem EnderecoProduto
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial2
  field NivelPrioridade Integer
class Filial2 xml Filial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial elem Filial
  field Ativo Boolean
  field CNPJ string
  field CodigoAtividade Integer
  field CodigoIntegracao string
  field Descricao string
  field Endereco Endereco2
  field TipoFilial TipoFilial
class MarcaProduto2 xml MarcaProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem MarcaProduto
  field CodigoIntegracao string
  field Descricao string
class LinhaSeparacao2 xml LinhaSeparacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem LinhaSeparacao
  field CodigoIntegracao string
  field Descricao string
  field Filial Filial2
  field NivelPrioridade Integer
  field Roteiriza Boolean
class FinalidadeProduto2 xml FinalidadeProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem FinalidadeProduto
  field CodigoIntegracao string
  field Descricao string
  field PlanoContaCredito PlanoDeConta2
  field PlanoContaDebito PlanoDeConta2
class ProdutoDivisaoCapacidade2 xml ProdutoDivisaoCapacidade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem ProdutoDivisaoCapacidade
  field Capacidade TXSDecimal
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field UnidadeDeMedida UnidadeDeMedida2
class Produto2 xml Produto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem Produto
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
class TipoEmbalagem2 xml TipoEmbalagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido elem TipoEmbalagem
  field CodigoIntegracao string
  field Descricao string
class MotoristaContato2 xml MotoristaContato ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem MotoristaContato
  field CPF string
  field DataNascimento string
  field Email string
  field Nome string
  field Telefone string
  field TipoParentesco TipoParentesco
class Anexo2 xml Anexo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Anexo
  field Arquivo string
  field Extensao string
  field Nome string
class CargaPedidoProduto2 xml CargaPedidoProduto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CargaPedidoProduto
  field NumeroLotePedidoProdutoLote string
  field PesoTotalEmbalagem TXSDecimal
  field PesoUnitario TXSDecimal
  field Produto string
  field Quantidade TXSDecimal
  field QuantidadePlanejada TXSDecimal
  field Valor TXSDecimal
  field ValorUnitario TXSDecimal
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
class Averbacao2 xml Averbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Averbacao
  field CNPJResponsavel string
  field CNPJSeguradora string
  field NomeSeguradora string
  field NumeroApolice string
  field NumeroAverbacao string
class CentroCusto2 xml CentroCusto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem CentroCusto
  field CodigoIntegracao string
  field Descricao string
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
class Motorista2 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista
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
class TipoCargaEmbarcador2 xml TipoCargaEmbarcador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoCargaEmbarcador
  field CNPJsDoTipoCargaNoEmbarcador ArrayOfstring items string
  field ClasseONU string
  field CodigoIntegracao string
  field CodigoPSNONU string
  field Descricao string
  field ObservacaoONU string
  field SequenciaONU string
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida
class ModeloVeicular2 xml ModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem ModeloVeicular
  field CodigoAgrupamentoCarga string
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
  field DivisaoCapacidade ArrayOfDivisaoCapacidadeModeloVeicular items DivisaoCapacidadeModeloVeicular
  field QuantidadeExtraExcedenteTolerado TXSDecimal
  field TipoModeloVeicular TipoModeloVeicularCarga
class DivisaoCapacidadeModeloVeicular2 xml DivisaoCapacidadeModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem DivisaoCapacidadeModeloVeicular
  field Capacidade TXSDecimal
  field Codigo Integer
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field UnidadeDeMedida UnidadeDeMedida2
class Transbordo2 xml Transbordo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Transbordo
  field CodigoIntegracao Integer
  field Navio Navio2
  field Porto Porto2
  field Sequencia Integer
  field Terminal TerminalPorto2
  field Viagem Viagem2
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
class PropostaComercial2 xml PropostaComercial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem PropostaComercial
  field CodigoIntegracao Integer
  field Descricao string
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

void RegistraWSNFe() {
    const Schema& schema = LoadKept(table);
    // Integers and decimals travel unregistered; the byte stream carries its
    // namespace without the nillable flag.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        if (type == "Integer" || type == "TXSDecimal") return {false, {}, 0};
        if (type == "string" || type == "TXSDateTime") return {true, {}, 4};
        if (type == "StreamBody") return {true, TypeAttributes(schema, type, false), 0};
        return {true, TypeAttributes(schema, type), 4};
    };
    RegisterPort({"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/INFe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::nfe
