#include "shell/menus.h"

namespace zovrek {

namespace {

constexpr unsigned depositors = ForSupervisor | ForDeposit;
constexpr unsigned deliverers = ForSupervisor | ForDelivery;
constexpr unsigned clerks = ForSupervisor | ForDeposit | ForDelivery;

MenuItem menu(const char* name, const char* caption, unsigned rights, std::vector<MenuItem> items)
{
    return {.name = name, .caption = caption, .rights = rights, .items = std::move(items)};
}

MenuItem button(const char* key, const char* caption, const char* tip, const char* opens = nullptr,
                unsigned rights = Everybody)
{
    return {.name = key, .caption = caption, .opens = opens, .rights = rights, .tip = tip};
}

} // namespace

bool allows(unsigned rights, UserKind kind)
{
    return rights & (1U << static_cast<int>(kind));
}

// clang-format off
const std::vector<MenuItem>& menuBarItems()
{
    static const std::vector<MenuItem> items{
        menu("transection", "Transaction", clerks, {
            {"transectiongoodsdeposit", "Goods Deposit", "frmGoodsDeposit", "Ctrl+G", depositors},
            {"transectiontempdeposit", "Temporary Deposit", "frmGoodsDepositTemp", "Ctrl+T", depositors},
            {"transectionOpeningStock", "Opening WHR", "frmGoodsDepositOpening", {}, depositors},
            {"transectionStackTransfer", "Stack Transfer", "frmStackShift", {}, depositors},
            {"transectiongoodsdelivery", "Goods Delivery", "frmGoodsExit", "Ctrl+D", deliverers},
            {"chargedetails", "Charges (WH Parties)", "frmPartyCharges"},
            {"transectionLoandetail", "Loan Detail", "frmLoanDetail", {}, ForSupervisor},
            {"transectionrecovery", "Recovery Details", "frmRecovery", {}, ForSupervisor},
            {"masterwhrlean", "WHR Lean", "frmUpdate", "Ctrl+L"},
        }),
        menu("master", "&Masters", clerks, {
            {"mastervillage", "Village Master", "frmVillageMaster"},
            {"mastertahseel", "Tahseel Master", "frmTahseelMaster"},
            {"mastercity", "City Master", "frmCityMaster"},
            {"masterbankmaster", "Bank Master", "frmBankMaster", "Ctrl+B"},
            {"masterpartymaster", "Party Master", "frmPartyMaster", "Ctrl+P"},
            {"masterunitmaster", "Unit Master", "frmUnitMaster"},
            {"mastergrademaster", "Grade Master", "frmGradeMaster"},
            {"masteritemmaster", "Item Master", "frmItemMaster", "Ctrl+I"},
            {"mastergodowns", "Godowns", "frmGodownMaster"},
            {"masterstacks", "Stack Master", "frmStackMaster"},
        }),
        menu("Accounts", "Accounts", ForSupervisor, {
            {"accountVoucherPayment", "Payment Voucher", "frmVoucherPayment"},
            {"accountVoucherReceipt", "Receipt Voucher", "frmVoucherReceipt"},
            {"accountVoucherJournal", "Journal Voucher", "frmVoucherJournal"},
            {"accountVoucherContra", "Contra Voucher", "frmVoucherContra"},
            {"sp1"},
            {"accountGroupMaster", "Group Master", "frmGroupMaster"},
            {"accountLedgerMaster", "Ledger Master", "frmLedgerMaster"},
            {"sp2"},
            {"accounttrialbalance", "Trial Balance", "rptTrialBalance"},
            {"accountledger", "Ledger", "rptLedger"},
        }),
        menu("fumigation", "Fumigation", ForSupervisor, {
            {"GeneralFumigation", "General Fumigation", "frmGeneralFumigation"},
            {"medicineconsumption", "Partywise Fumigation", "frmGatePass"},
            {"medicinepurchase", "Medicine Purchase", "frmStockPurchase"},
            {"fumigationSupplierMaster", "Supplier Master", "frmSupplierMaster"},
            {"fumigationMedicinemaster", "Medicine Master", "frmMedicineMaster"},
        }),
        menu("reports", "&Reports", Everybody, {
            menu("reportreceiptslip", "Deposit Request Form", Everybody, {
                {"depositformhindi", "Hindi", "rptPartyReceiptSlipHindi"},
                {"depositformenglish", "English", "rptPartyReceiptSlip"},
            }),
            menu("reportsdeliveryorder", "Delivery Order", Everybody, {
                {"deliveryorderHindi", "Hindi", "rptDeliveryOrderHindi"},
                {"deliveryorderenglish", "English", "rptDeliveryOrder"},
            }),
            menu("reportstock", "Stock Reports", Everybody, {
                {"reportstockregister", "Stock Register", "frmStockRegister", "Ctrl+F1"},
                {"reportdepositorsledgerShort", "Depositor's Ledger (Short)", "frmDepositorLedgerShort", "Ctrl+F2"},
                {"reportdepositorsledger", "Depositor's Ledger (Long)", "frmDepositorLedger", "Ctrl+F3"},
                {"summarygodownwise", "Godownwise", "frmGodownSummary", "Ctrl+F5"},
                {"summarystackwise", "Stackwise", "frmStackSummary", "Ctrl+F6"},
                {"summarygroupwise", "Groupwise", "frmGroupLedger", "Ctrl+F7"},
                {"reportPhysicalAttestation", "Physical Attestation", "frmPhysicalStorage", "Ctrl+F8"},
            }),
            {"reportpartyreceiptledger", "Party Receipt Ledger", "rptPartyReceiptLedger"},
            {"reportpartyexitledger", "Party Exit Ledger", "rptPartyExitLedger"},
            {"reportPartyStatement", "Party Annual Statement", "frmPartyStatement"},
            {"reportAnnexureA", "Annexure 'A' (Delivery Status)", "rptAnnexureA"},
            {"reportmonthlystatement", "Monthly Statement", "frmMonthlyStatement"},
            {"reportloanstatement", "Loan Statement", "rptLoanDetail", {}, ForSupervisor},
            {"reportrecoverystatement", "Recovery Statement", "rptLoanStatement"},
            {"reportleanmark", "Lean Marked WHR", "rptLeanMark", {}, ForSupervisor},
            {"whrshiftingreport", "Goods Shifting Report", "rptStackShift"},
            {"partywiseFumigation", "Partywise Fumigation", "rptFumigation"},
            {"reportMedicinepurchase", "Medicine Purchase", "rptMedicinePurchase"},
            {"reportMedicineConsumption", "Medicine Consumption", "rptMedicineConsumption"},
            {"partydetail", "Party Details", "rptPartyDetail"},
            {"partydetailsign", "Party Details (With Signature)", "rptPartyDetailSign"},
            {"reportlossgain", "Loss Gain Statement", "frmLossGain", {}, Nobody},
        }),
        menu("utilities", "&Utilities", Everybody, {
            {"utilitiessetup", "Setup", "frmSetup", "Shift+F1", ForSupervisor},
            {"utilitiestoolbar", "Toolbar", {}, "Ctrl+Shift+F1"},
            {"utilitiesBR", "Backup/Recovery", "frmBR"},
            {"opentransfer", "Opening Transfer", "frmOpeningTransfer", {}, Nobody},
            {"space1"},
            {"utilitiescalculator", "Calculator", {}, "Ctrl+C"},
            {"utilitiesaddressbook", "Address Book", {}, "Ctrl+A"},
            {"utilitiesexplorer", "Explorer", {}, "Ctrl+E"},
            {"utilitiesabout", "About", "frmAbout", "F1"},
            {"space2"},
            {"utilityexit", "Exit", {}, "Ctrl+F4"},
        }),
        {"exit", "E&xit"},
    };
    return items;
}

const std::vector<MenuItem>& toolbarItems()
{
    static const std::vector<MenuItem> items{
        button("a1", "Deposit", "Goods Receipt...", "frmGoodsDeposit", depositors),
        button("a2", "Delivery", "Goods Delivery...", "frmGoodsExit", deliverers),
        button("a3", "Items", "List of Items...", "frmItemMaster", depositors),
        button("a4", "Party", "Details of Parties...", "frmPartyMaster", depositors),
        {"a5"},
        menu("a6", "Reports", depositors, {
            {"a61", "Deposit Ledger", "rptPartyReceiptLedger"},
            {"a62", "Delivery Ledger", "rptPartyExitLedger"},
            {"a63", "Party Annual Statement", "frmPartyStatement"},
            {"a64", "Monthly Statement", "frmMonthlyStatement"},
            {"a65", "Stock Register", "frmStockRegister"},
            {"a66", "Godownwise", "frmGodownSummary"},
            {"a67", "Stackwise", "frmStackSummary"},
            {"a68", "Party Groupwise", "frmGroupLedger"},
        }),
        {"a7"},
        button("a8", "Calculator", "Calculator..."),
        button("a9", "Book", "Address Book..."),
        button("a10", "Net", "Internet..."),
        button("a11", "About", "EULA", "frmAbout"),
        {"a12"},
        button("a13", "Close", "Exit..."),
    };
    return items;
}
// clang-format on

} // namespace zovrek
