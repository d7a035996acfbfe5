#pragma once
// The demo's step on the settlement screen's "Títulos Pagos" page.
#include <functional>

#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"

// Cancels the demo settlement on the paid page of ex_pagamento_titulo (a
// cheque settlement of today, made through the server routines when the
// database has none) and prints the paid list before and after. SetDialogs
// installs a dialog service in the library; OpenScreen runs the export
// modally.
void runPaidSettlementsDemo(platform::db::IConnection& conn, platform::ui::IDialogService& hostDialogs,
                            const std::function<void(platform::ui::IDialogService*)>& setDialogs,
                            const std::function<void()>& openScreen);
