#include "fumigation/fumigation_store.h"
#include "fumigation/medicine_fixture.h"
#include "fumigation/purchase_store.h"

namespace zovrek {
namespace {

using testing::AllOf;
using testing::Not;

class MedicineReports : public MedicineTest {
protected:
    void fumigateFor(Id party, QDate date)
    {
        PartyFumigationStore{context}.save(
            {}, {{date, "GOPAL PRASAD SHARMA", "WHEAT, SECOND ROUND AFTER THE RAINS"},
                 {party},
                 {},
                 {{{{1}, 10, 12.5_d, 5}, {1, 2}, "B1"}, {{{2}, 4, 200}, {2, 3}}}});
    }

    QString show(const QString& option)
    {
        click(option);
        click("cmdShow");
        return printedText(active());
    }

    void keep(const QString& name)
    {
        keepPicture(active(), active().objectName());
        keepPages(*reportIn(active()), name);
    }
};

TEST_F(MedicineReports, PurchasesAreTotalledBySupplierAndPurchase)
{
    for (int round = 0; round < 12; ++round)
        PurchaseStore{context}.save({}, {.supplier = {11 + round % 2},
                                         .invoiceNo = "BPL/2010-11/0457",
                                         .invoiceDate = {2010, 5, 28},
                                         .checkedBy = "GOPAL PRASAD SHARMA",
                                         .entryDate = {2010, 5, 29},
                                         .lines = {{{{1}, 10, 5, 4}, 2}, {{{2}, 4000, 1200.5_d}}}});
    open("rptMedicinePurchase");
    EXPECT_EQ(reportIn(active()), nullptr);
    const QString all = show("optDetailed");
    keep("dsrMedicinePurchase");
    for (const char* part : {"MEDICINE PURCHASE REPORT FOR SHRI RAM WAREHOUSE",
                             "ALUMINIUM PHOSPHIDE | 10 | 2 | 5.00 | 50.00 | 4 | 2.00 | 52.00",
                             "Total of V-3 | 48,02,050.00 | 2.00 | 48,02,052.00",
                             "Total of AGRO CHEM | 2,88,12,300.00 | 12.00 | 2,88,12,312.00"})
        EXPECT_THAT(all, Says(part));

    EXPECT_THAT(show("optVendor"), Not(Says("V-1")));
    choose("cboParty", "BHARAT PESTICIDES");
    EXPECT_THAT(show("optVendor"), Says("Grand total | 2,88,12,300.00"));
    choose("cboVouchers", "ALUMINIUM PHOSPHIDE");
    EXPECT_THAT(show("OptVoucher"), Says("Grand total | 600.00 | 24.00 | 624.00"));
}

TEST_F(MedicineReports, PartyFumigationsAreSelectedByPeriodSlipAndName)
{
    db.run("UPDATE PARTY_MASTER SET PARTY_NAME = 'D''SOUZA', PHONE_NO = '9826012345'");
    fumigateFor(1, context.today());
    fumigateFor(2, {2009, 1, 1});
    fumigateFor(1, {2009, 1, 2});
    fumigateFor(1, {2008, 12, 31});
    db.run("UPDATE STACK_MASTER SET GODOWN_ID = 2 WHERE STACK_ID = 2");
    open("rptFumigation");
    EXPECT_THAT(printedText(active()), Says("G1 - S2 | B1 | ALUMINIUM PHOSPHIDE | 10 | 12.50 | 5 | 131.25"));
    EXPECT_THAT(printedText(active()), Says("Grand total | 931.25"));

    // The period is reversed, and the two namesakes are totalled apart.
    fill("dtpTo", "1/1/2009");
    fill("cboParty", "d'souza");
    const QString named = show("optParty");
    keep("dsrFumigation");
    for (const char* part : {"FUMIGATION REPORT FOR SHRI RAM WAREHOUSE", "Total of D'SOUZA | 1,862.50",
                             "Total of D'SOUZA | 931.25", "Grand total | 2,793.75"})
        EXPECT_THAT(named, Says(part));

    EXPECT_THAT(show("optWHR"), Not(Says("FP-")));
    fill("cboNumber", "3");
    EXPECT_THAT(show("optWHR"), AllOf(Says("FP-3"), Says("Grand total | 931.25")));
    fill("cboNumber", "4");
    EXPECT_THAT(show("optWHR"), Not(Says("FP-")));
}

TEST_F(MedicineReports, ConsumptionListsGeneralFumigationsFirst)
{
    fumigateFor(1, {2009, 1, 1});
    GeneralFumigationStore{context}.save({}, {{context.today()}, {}, {{{1}, 2.5_d, 2.08_d}}});
    open("rptMedicineConsumption");
    const QString all = show("optDetailed");
    keep("dsrMedicineConsumption");
    for (const char* part : {"MEDICINE CINSUMPTION REPORT FOR SHRI RAM WAREHOUSE",
                             "FG-1 | 18/Jun/2010 | 2.5 | 2.08 | 5.20\n"
                             "FP-1 | 01/Jan/2009 | 10 | 12.50 | 5 | 131.25\nTotal | 12.5 | 136.45",
                             "Grand total | 936.45"})
        EXPECT_THAT(all, Says(part));

    EXPECT_THAT(show("OptVoucher"), Not(Says("FP-1")));
    choose("cboVouchers", "BROMIDE");
    EXPECT_THAT(show("OptVoucher"), Says("Grand total | 4 | 800.00"));
}

} // namespace
} // namespace zovrek
