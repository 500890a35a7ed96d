#include "accounts/party_charge_store.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class PartyChargesEntry : public WindowTest {
protected:
    PartyChargesEntry() { addMasters(); }

    QStringList journal()
    {
        return select("SELECT VOUCHER_NO_TXT, LEDGER_ID, SUB_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER");
    }

    void show(const QString& party, const QString& number)
    {
        choose("cboParties", party);
        choose("cboVNO", number);
    }

    const Id hamali = addLedger("HAMALI", 26);
    const Id stationery = addLedger("STATIONERY", 27);
    PartyChargeStore store{context};
};

TEST_F(PartyChargesEntry, CashChargesArePostedAndCreditTakesThePostingBack)
{
    open("frmPartyCharges");
    prompts.answer("Invalid Entry", true);
    prompts.answer("Any more Entries", true);
    prompts.answer("Any more Entries", false);
    type("{Enter}{Enter}shy{Enter}{Enter}h{Enter}{Enter}-5{Enter}{Enter}");
    type("h{Enter}{Enter}100{Enter}{Enter}s{Enter}{Enter}75{Enter}{Enter}{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    type("b{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Select Bank/Cash!!!"));
    keepPicture(active(), "frmPartyCharges");

    choose("cboMode", "CASH");
    prompts.answer("Print Receipt Voucher", true);
    prompts.onModal("frmReport", [](Form& slip) { EXPECT_THAT(printedText(slip), Says("Total | 175.00")); });
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT V_NO_TXT, GROSS_WORDS, DD_CH_DATE, LEDGER_ID, BANK_NAME FROM PARTY_CHARGES"),
                ElementsAre("V-1|Rs. One Hundred Seventy Five only|NULL|0|"));
    EXPECT_THAT(journal(), ElementsAre("V-1|11|11|0|100", "V-1|12|12|0|75", "V-1|1|2|175|0"));

    show("SHYAM TRADERS", "1");
    keepPicture(active(), "frmPartyCharges-loaded");
    type("{Alt+E}");
    choose("cboMode", "CREDIT");
    prompts.answer("Print Receipt Voucher", false);
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT V_NO, PAYMENT_MODE, GROSS FROM PARTY_CHARGES"), ElementsAre("1|CREDIT|175"));
    EXPECT_THAT(journal(), ElementsAre());
}

TEST_F(PartyChargesEntry, ThePartysDetailLineLeavesOutWhatIsMissing)
{
    open("frmPartyCharges");
    for (const auto& [party, detail] :
         {std::pair{"RAM LAL", "MOHAN LAL, Main Road"}, {"SHYAM TRADERS", "Galla Mandi"}}) {
        choose("cboParties", party);
        EXPECT_EQ(text("lblDetail"), detail);
    }
    db.run("UPDATE PARTY_MASTER SET ADDRESS1 = NULL WHERE PARTY_ID = 1");
    type("{Alt+A}{Enter}{Enter}ram{Enter}");
    EXPECT_EQ(text("lblDetail"), "MOHAN LAL");
}

TEST_F(PartyChargesEntry, APartyOrHeadThatIsOnlyTypedIsNotChosen)
{
    open("frmPartyCharges");
    fill("cboParties", "ram{Alt+A}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    prompts.answer("Invalid Entry", false);
    type("{Enter}ram lal{Tab}hamali{Tab}50{Enter}{Enter}c{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    EXPECT_EQ(focused(), "cboParty");
}

TEST_F(PartyChargesEntry, EditAndDeleteKeepToTheEntryShown)
{
    open("frmPartyCharges");
    const Id newBank = addLedger("CITY BANK", 1);
    store.save({}, {{2009, 3, 3}, {1}, {{{{stationery}, 20}, {{hamali}, 30}}, "BANK", {{newBank}}, "991"}});
    store.save({}, {{2010, 6, 1}, {2}, {{{{hamali}, 5}}, "CASH"}});

    show("RAM LAL", "1");
    choose("cboParties", "SHYAM TRADERS");
    type("{Alt+E}");
    active().moveTo(get<Control>("vsExpences"));
    prompts.answer("Print Receipt Voucher", false);
    type("{Enter}10.004{Down}{Del}{Alt+S}");
    EXPECT_THAT(select("SELECT PARTY_ID, PARTY_CHARGE_DATE, GROSS, DD_CH_NO, BANK_NAME FROM PARTY_CHARGES"
                       " WHERE V_NO = 1"),
                ElementsAre("1|2009-03-03|10|991|CITY BANK"));

    show("SHYAM TRADERS", "2");
    prompts.answer("Are you sure to Delete this Entry", true);
    type("{Alt+D}");
    EXPECT_THAT(journal(), ElementsAre("V-1|11|11|0|10", "V-1|13|1|10|0"));
    EXPECT_EQ(count("PARTY_CHARGES_DETAIL"), 1);
    EXPECT_EQ(count("ALL_TRANS"), 1);
    EXPECT_THAT(get<ListControl>("cboVNO")->entries(), ElementsAre(ListEntry{1, "1"}));
}

} // namespace
} // namespace zovrek
