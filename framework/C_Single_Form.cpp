/*
 * Only passes the Spanish exit texts and the Enter style to TSingleScreen.
 */
#include "framework/C_Single_Form.h"

namespace framework {

TF_Single_Form::TF_Single_Form(std::string className)
    : TSingleScreen(std::move(className), "Cerra la pantalla", "&Salir", EnterStyle::MemoMovesOn) {}

}  // namespace framework
