#include "fumigation/medicine_fixture.h"
#include "fumigation/purchase_store.h"

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MedicinePurchase : public MedicineTest {
protected:
    // Of 4 BROMIDE at that rate.
    Id buy(ListEntry supplier, const QString& invoice, Decimal rate = 12)
    {
        return store.save({}, {.supplier = supplier,
                               .invoiceNo = invoice,
                               .invoiceDate = {2009, 1, 31},
                               .entryDate = {2009, 2, 1},
                               .lines = {{{{2}, 4, rate}, 0, 4}}});
    }

    QStringList journal()
    {
        return select(
            "SELECT VOUCHER_NO_TXT, LEDGER_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER ORDER BY TRANS_ID");
    }

    QStringList listed()
    {
        QStringList numbers;
        for (const Row row : get<RowList>("vsCombo")->rows())
            numbers << row["STN_NUMBER"].text();
        return numbers;
    }

    // The release of any key in the list opens it.
    void showFirstListed() { fill("txtInvoiceSearch", "{Enter}{F9}"); }

    const ListEntry agro{11, "AGRO CHEM"};
    const ListEntry bharat{12, "BHARAT PESTICIDES"};
    PurchaseStore store{context};
};

TEST_F(MedicinePurchase, IsEnteredByKeysPostedAndDeletedWithItsPostings)
{
    open("frmStockPurchase");
    type("{Enter} ag{Enter}{Enter} inv-7 "
         "{Enter}10/6{Enter}gopal{Enter}{Enter}urgent{Enter}{Enter}{Tab}{Enter}");
    EXPECT_EQ(text("lblUnit") + ' ' + text("lblMeasure"), "BOX (1) = TAB 2.5");
    keepPicture(active(), "frmStockPurchase-list");
    insert("{Enter}10{Enter}2{Enter}{Enter}{Enter}5{Enter}{Enter}{Enter}", true);
    insert("br{Enter}{Enter}4{Enter}{Enter}{Enter}{Enter}12{Alt+I}", false);
    EXPECT_THAT(
        cells("vsFlexDetails", {0, 2, 4, 5, 6, 7, 8, 9, 10}),
        ElementsAre("1|ALUMINIUM PHOSPHIDE|10|2|25|5|5|4|52", "2|BROMIDE|4|0|4|0|12|0|48", "||||||||"));
    type("5{Enter}4{Enter}5{Enter}10{Enter}2{Enter}3{Enter}");
    EXPECT_EQ(text("txtBillTotal") + ' ' + text("txtBillNet"), "100 120");
    keepPicture(active(), "frmStockPurchase");
    type("{Enter}{Enter}");

    EXPECT_THAT(
        select("SELECT * FROM STN_MASTER"),
        ElementsAre("1|1|V-1|11|INV-7|2010-06-10|GOPAL|2010-06-18|URGENT|100|5|4|5|10|3|2|120|0|NULL|NULL"));
    EXPECT_THAT(select("SELECT * FROM STN_DETAIL"),
                ElementsAre("1|1|V-1|1|2010-06-10|1|10|2|25|5|5|4|50|52|0",
                            "2|1|V-1|1|2010-06-10|2|4|0|4|0|12|0|48|48|0"));
    EXPECT_THAT(
        select("SELECT ALL_TRANSECTION, VOUCHER_NO_TXT, VOUCHER_DATE, VENDER_VOUCHER_NO, LEDGER_ID, SUB_ID,"
               " GROUP_ID, DEBIT, CREDIT, BANK_CASH, PARTY_NAME, NARRATION1 FROM TRANSECTION_MASTER"),
        ElementsAre("NULL|V-1|2010-06-10|INV-7|11|11|22|0|120|CASH|AGRO CHEM|Vendor Purchase",
                    "NULL|V-1|2010-06-10|INV-7|10|10|11|120|0|CASH|AGRO CHEM|Vendor Purchase"));
    EXPECT_THAT(select("SELECT MEDICINE_RATE FROM MEDICINE_MASTER"), ElementsAre("2.08", "12", "NULL"));
    EXPECT_THROW(db.run("DELETE FROM MEDICINE_MASTER WHERE MEDICINE_ID = 1"), InUse);
    EXPECT_THROW(db.run("DELETE FROM VENDOR_MASTER WHERE VENDOR_ID = 11"), InUse);

    db.runScript("UPDATE STN_MASTER SET ORD_CODE = 'O''1';"
                 "INSERT INTO ORDER_MASTER (ORD_CODE, STATUS) VALUES ('O''1', 'YES'), ('O2', 'YES')");
    showFirstListed();
    prompts.answer("Are you sure to Delete this STN", true);
    click("cmddelete");
    EXPECT_EQ(count("STN_MASTER") + count("STN_DETAIL") + count("TRANSECTION_MASTER"), 0);
    EXPECT_THAT(select("SELECT STATUS FROM ORDER_MASTER"), ElementsAre("NO", "YES"));
}

TEST_F(MedicinePurchase, EditActsOnThePurchaseShownWhateverTheListHolds)
{
    buy(agro, "A-1");
    buy(bharat, "B_2");
    Journal{context}.post({.kind = VoucherKind::PartyCharges,
                           .transaction = 9,
                           .number = 2,
                           .lines = {{12, 7}},
                           .account = cashLedger});
    open("frmStockPurchase");
    // The supplier box is left with one supplier, and the purchase is chosen again after a Cancel.
    type("{Enter}ag{Enter}{Enter}{Esc}");
    showFirstListed();
    type("{Alt+E}{Esc}");
    showFirstListed();
    EXPECT_EQ(text("CboVender"), "BHARAT PESTICIDES");

    fill("txtInvoiceSearch", "b_");
    EXPECT_THAT(listed(), ElementsAre("V-2"));
    fill("txtInvoiceSearch", "a_");
    EXPECT_THAT(listed(), IsEmpty());
    fill("txtInvoiceSearch", "");
    fill("txtSTNsearch", "v-1");
    EXPECT_THAT(listed(), ElementsAre("V-1"));

    click("cmdedit");
    fill("txtBillTotal", "999");
    active().moveTo(get<EntryGrid>("vsFlexDetails"));
    type("5{Alt+S}");
    EXPECT_THAT(select("SELECT STN_NUMBER, VENDOR_ID, PO_DATE, BILL_TOTAL FROM STN_MASTER"),
                ElementsAre("V-1|11|2009-01-31|48", "V-2|12|2009-01-31|60"));
    EXPECT_THAT(journal(), ElementsAre("V-1|11|0|48", "V-1|10|48|0", "V-2|12|0|7", "V-2|1|7|0", "V-2|12|0|60",
                                       "V-2|10|60|0"));
    EXPECT_THAT(listed(), ElementsAre("V-2", "V-1"));
}

TEST_F(MedicinePurchase, TheGridKeepsItsLinesAndTheBillFollowsWhenItIsLeft)
{
    open("frmStockPurchase");
    type("{Enter}");
    // A mouse pick, of a medicine without units, after the keys have highlighted another.
    fill("cboItemCode", "{Enter}");
    auto* list = get<PickList>("lstItemCode");
    list->setCurrentIndex(list->model()->index(1, 0));
    active().attempt(list->onTake);
    EXPECT_EQ(text("lblUnit") + '|' + text("lblMeasure") + '|' + text("txtVat"), "|1|0");
    insert("1{Tab}{Tab}{Tab}{Tab}7{Alt+I}", true);
    insert("al{Enter}{Enter}10{Tab}{Tab}{Tab}{Tab}5{Alt+I}", true);

    deleteLine("vsFlexDetails", 2);
    fill("cboItemCode", "bromide g{Enter}{Enter}");
    insert("{Alt+I}", true);
    deleteLine("vsFlexDetails", 0);
    type("3{Enter}");
    EXPECT_THAT(cells("vsFlexDetails", {0, 2, 4, 6, 10}),
                ElementsAre("1|ALUMINIUM PHOSPHIDE|3|7.5|15.6", "2|BROMIDE GAS|0|0|0", "3||||"));
    EXPECT_EQ(text("txtBillTotal"), "59");
    type("{Tab}");
    EXPECT_EQ(text("txtBillTotal") + ' ' + text("txtBillNet"), "15.6 16");

    // What is typed into the empty row is reckoned, but not billed.
    auto* grid = get<EntryGrid>("vsFlexDetails");
    active().moveTo(grid);
    grid->moveCursorTo(2, 4);
    type("2{Enter}{Enter}{Enter}{Enter}9{Tab}");
    EXPECT_EQ(cells("vsFlexDetails", {0, 6, 7, 10}).last(), "3|0|0|18");
    EXPECT_EQ(text("txtBillTotal"), "15.6");
}

TEST_F(MedicinePurchase, AnIncompleteEntryIsRefused)
{
    open("frmStockPurchase");
    type("{Enter}zz{Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("No such Vendor...", "No Items To Save"));
    fill("cboItemCode", "BROMIDE");
    prompts.answer("Invalid Selection!! Do you want to Correct???", true);
    type("{Alt+I}");
    insert("{Enter}{Enter}{Alt+I}", false);

    fill("CboVender", "");
    type("{Alt+S}");
    EXPECT_EQ(focused(), "CboVender");
    type("AGRO CHEM{Alt+S}");
    EXPECT_EQ(focused(), "txtInvoiceNo");
    type("7{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre(" Choice is Must ", " Choice is Must ", "Missing Selection..."));
    EXPECT_EQ(count("STN_MASTER"), 0);
}

TEST_F(MedicinePurchase, AFailedSaveLeavesNoTraceAndAnyNetIsPosted)
{
    buy(agro, "A-1");
    Purchase purchase = store.load(1);
    purchase.lines = {{{{1}, 10, 5}, 0, 25}, {{{99}, 1, 1}}};
    EXPECT_THROW(store.save(1, purchase), Error);
    EXPECT_THAT(select("SELECT MEDICINE_ID FROM STN_DETAIL"), ElementsAre("2"));
    EXPECT_THAT(journal(), ElementsAre("V-1|11|0|48", "V-1|10|48|0"));

    // Without an issue quantity there is no rate to set.
    purchase.lines = {{{{1}, 10, 5}}};
    purchase.bill.discount = 60;
    store.save(1, purchase);
    EXPECT_THAT(journal(), ElementsAre("V-1|11|0|-10", "V-1|10|-10|0"));
    EXPECT_EQ(db.number("SELECT MEDICINE_RATE FROM MEDICINE_MASTER WHERE MEDICINE_ID = 1"), 12.5_d);
}

TEST_F(MedicinePurchase, ASupplierPaidWhatAPurchaseOwesHimIsOwedNothing)
{
    buy(agro, "A-1", 30);
    open("frmVoucherPayment");
    type("{Alt+A}15/1/2010{Enter}{Enter}");
    prompts.answer("Any more Payments!!!", false);
    type("agro{Enter}{Down}{Enter}120{Enter}{Enter}");
    EXPECT_THAT(cells("vsFlexDetails", {0, 2, 4, 5}), ElementsAre("AGRO CHEM|120.00 Cr.|120.00|", "|||"));
    choose("cboBank", "CASH");
    prompts.onModal("frmReport", [](Form&) {});
    type("{Alt+S}");
    choose("cboVoucherNos", "1");
    EXPECT_THAT(cells("vsFlexDetails", {0, 2, 4, 5}),
                ElementsAre("AGRO CHEM|0.00 Cr.|120.00|", "CASH|120.00 Cr.||120.00", "|||"));

    open("rptLedger");
    fill("dtpDateFrom", "1/1/2009");
    fill("dtpDateTo", "31/3/2010");
    click("optLedger");
    choose("cboLedger", "AGRO CHEM");
    click("cmdReport");
    EXPECT_THAT(printedText(active()), Says("Total and closing balance | 120.00 | 120.00 | 0.00"));
}

TEST_F(MedicinePurchase, AMissingSupplierOrMedicineIsAddedInItsMaster)
{
    open("frmStockPurchase");
    prompts.answer("Do you want to Add New Supplier!!!", true);
    type("{Enter}{F2}");
    EXPECT_EQ(active().objectName(), "frmSupplierMaster");
    db.insert("VENDOR_MASTER", {{"VENDOR_ID", addLedger("NEW AGRO", 22)}, {"VENDOR_NAME", "NEW AGRO"}});
    open("frmStockPurchase");
    EXPECT_EQ(get<ListControl>("CboVender")->entryCount(), 3);

    fill("cboItemCode", "al{Enter}{Enter}");
    db.run("DELETE FROM MEDICINE_MASTER WHERE MEDICINE_ID = 1");
    prompts.answer("Do you want to Add New", true);
    insert("{Alt+I}", true);
    EXPECT_EQ(active().objectName(), "frmMedicineMaster");
    open("frmStockPurchase");
    EXPECT_THAT(cells("vsFlexDetails", {2}), ElementsAre(""));
}

} // namespace
} // namespace zovrek
