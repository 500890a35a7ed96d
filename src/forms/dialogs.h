#pragma once

#include "common/decimal.h"
#include "forms/ui_context.h"

// The modal dialogs that several work windows use.
namespace zovrek {

// The receipt that was chosen in frmSearch.
struct SelectedReceipt {
    Id SelectedAllTransection = 0;
    Decimal SelectedRecieptNo;
};

// Lets the user pick among the deposits with that WHR_STATE and WHR_NEW. Nothing when cancelled.
std::optional<SelectedReceipt> searchReceipt(UiContext& context, const QString& SearchWhrState,
                                             const QString& SearchWhrNew);

// Asks once for the supervisor's password, in a prompt of that name. Nothing else can be done meanwhile.
bool supervisorApproves(UiContext& context, const QString& promptName);

} // namespace zovrek
