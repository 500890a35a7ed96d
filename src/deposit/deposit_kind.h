#pragma once

#include "common/decimal.h"

#include <optional>

namespace zovrek {

// What sets the three kinds of deposit apart. All are entered in one window and kept in the same tables.
struct DepositKind {
    QString window;
    QString caption;
    QString passwordPrompt;
    // The opening lines of the quick help.
    QString help;

    QString whrState = "Yes";
    QString whrNew = "NEW";

    Decimal firstNumber = 1;
    Decimal numberStep = 1;
    // Unless FStart is "YES", the series runs on from the opening WHRs too.
    bool numberFollowsFStart = false;

    Rounding lineRounding = Rounding::HalfUp;
    // Down, and Enter on the remark, add no rows to a grid that has this many.
    std::optional<int> rowsByKeyboard;

    bool writesStackKey = false;
    bool linesNameParty = false;
    bool printsWhr = false;
    bool printsReceipt = false;
    // The money collected stays in the books when the deposit is deleted.
    bool deleteKeepsPosting = false;
};

inline const DepositKind regularDeposit{
    .window = "frmGoodsDeposit",
    .caption = "Goods Deposit...       ",
    .passwordPrompt = "frmDepositCode",
    .numberFollowsFStart = true,
    .rowsByKeyboard = 2,
    .writesStackKey = true,
    .printsWhr = true,
    .printsReceipt = true,
};

inline const DepositKind temporaryDeposit{
    .window = "frmGoodsDepositTemp",
    .caption = "Temporary Goods Deposit...       ",
    .passwordPrompt = "frmDepositCodeTemp",
    .help = "Goods will be Deposited temporarily\nand will not reflect in your Reports.\n"
            "but Charges will reflect in Accounts.\n\n",
    .whrState = "No",
    .firstNumber = 10'000'001,
    .lineRounding = Rounding::HalfEven,
    .linesNameParty = true,
    .printsReceipt = true,
    .deleteKeepsPosting = true,
};

inline const DepositKind openingDeposit{
    .window = "frmGoodsDepositOpening",
    .caption = "Opening Stock...",
    .passwordPrompt = "frmDepositCodeOpen",
    .help = "Goods will be Deposited as Opening Stock\nCharges will reflect in Accounts.\n\n",
    .whrNew = "Old",
    .firstNumber = 1.1_d,
    .numberStep = 1.1_d,
};

} // namespace zovrek
