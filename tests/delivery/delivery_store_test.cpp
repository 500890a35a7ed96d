#include "delivery/delivery_store.h"

#include "delivery/delivery_search.h"
#include "support/book.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class DeliveryBook : public StoreTest {
protected:
    DeliveryBook() { addMasters(); }

    // Each line as "proposed bags|bags left|proposed weight|weight left".
    QStringList balances(Decimal whr)
    {
        QStringList lines;
        for (const DeliveryLine& line : store.propose(whr, today).lines)
            lines << QStringList{line.delivered.bags.text(), line.left->bags.text(),
                                 line.delivered.weight.text(), line.left->weight.text()}
                         .join('|');
        return lines;
    }

    QString found(DeliverySearchBy by, const QString& typed)
    {
        QStringList numbers;
        for (const Row row : findDeliveries(db, by, typed))
            numbers << row["EXIT_NUMBER"].text();
        return numbers.join(' ');
    }

    const QDate june{2010, 6, 1};
    const QDate today{2010, 6, 18};
    DeliveryStore store{context};
};

TEST_F(DeliveryBook, TwinLinesGiveUpTheirDeliveriesOnceAndInTurn)
{
    addDeposit(1, 1, june,
               {{1, 1, 60, 30, 1200},
                {1, 1, 7, 7, 1300},
                {1, 1, 40, 20, 1200},
                {2, 1, 8, 8, 1200},
                {1, 2, 9, 9, 1200},
                {1, 1, 5, 5, 1200, 0, 2}});
    addDeposit(2, 1, june, {{1, 1, 10, 10, 1200}});
    addDelivery(1, 2, today, {{1, 1, 10, 10, 1200}});
    addDelivery(2, 1, today, {{1, 1, 50, 31.1_d, 1200}});
    EXPECT_THAT(balances(1),
                ElementsAre("10|10|0|0", "7|7|7|7", "40|40|18.9|18.9", "8|8|8|8", "9|9|9|9", "5|5|5|5"));

    const Id excess = addDelivery(3, 1, today, {{1, 1, 55, 19, 1200}});
    EXPECT_THAT(balances(1).first(3), ElementsAre("0|0|0|0", "7|7|7|7", "0|-5|0|-0.1"));
    store.remove(excess);
    EXPECT_EQ(balances(1)[2], "40|40|18.9|18.9");
}

TEST_F(DeliveryBook, ALineThatHasLeftTheWhrMeanwhileCannotBeDelivered)
{
    addDeposit(1, 1, june, {{1, 1, 60, 30, 1200}, {2, 2, 8, 8, 2000}});
    Delivery delivery = store.propose(1, today);
    db.run("UPDATE GOODS_DEPOSIT_DETAIL SET RATE = 2100 WHERE ITEM_ID = 2");
    EXPECT_THROW(store.save({}, delivery), Refusal);
    EXPECT_EQ(count("GOODS_EXIT"), 0);

    const BagsAndWeight gram = std::exchange(delivery.lines[1].delivered, {});
    const Id saved = store.save({}, delivery);
    delivery.lines[1].delivered = gram;
    EXPECT_THROW(store.save(saved, delivery), Refusal);
}

TEST_F(DeliveryBook, OnlyThePlainWordQuantityChargesTheBags)
{
    addDeposit(1, 1, june, {{1, 1, 100, 40, 1200}});
    const DeliveryLine line = store.propose(1, today).lines[0];
    for (const auto& [basis, rent] :
         {std::pair<Value, int>{"Quantity", 250}, {"quantity", 100}, {"Weight", 100}, {{}, 100}}) {
        db.run("UPDATE PARTY_MASTER SET RENT_TYPE = ?", basis);
        EXPECT_EQ(store.rentOf(line, 1), rent);
    }
}

TEST_F(DeliveryBook, NumberingCountsOldDeliveriesOnlyWhenAskedTo)
{
    addDeposit(1, 1, june, {});
    addDelivery(70, 1, today, {});
    db.run("UPDATE GOODS_EXIT SET TRUCK_NO4 = NULL");
    EXPECT_EQ(store.propose(1, today).number, 1);
    context.FStart = "Yes";
    EXPECT_EQ(store.propose(1, today).number, 71);
}

TEST_F(DeliveryBook, ARefusedOrFailedSaveChangesNothing)
{
    addDeposit(1, 1, june, {{1, 1, 100, 95, 1200}});
    Delivery delivery = store.propose(1, today);
    const Id key = store.save({}, delivery);
    const Query all = "SELECT * FROM GOODS_EXIT LEFT JOIN GOODS_EXIT_DETAIL USING (EXIT_ID)";
    const QStringList before = select(all);

    EXPECT_THAT([&] { store.save({}, delivery); },
                testing::ThrowsMessage<Refusal>("Duplicate Exit Number..."));
    delivery.number = 2;
    for (const char* change :
         {"UPDATE GOODS_DEPOSIT SET PARTY_ID = 2",
          "UPDATE GOODS_DEPOSIT SET PARTY_ID = 1; UPDATE GOODS_DEPOSIT_DETAIL SET RATE = 1250"}) {
        db.runScript(change);
        EXPECT_THAT([&] { store.save({}, delivery); },
                    testing::ThrowsMessage<Refusal>(testing::HasSubstr("has been changed")));
    }
    db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'LOCK'");
    EXPECT_THAT([&] { store.save({}, delivery); }, testing::ThrowsMessage<Refusal>("WHR is LEAN MARKED..."));
    delivery.remark = "CHANGED";
    delivery.lines[0].stack.id = 99;
    EXPECT_THROW(store.save(key, delivery), Error);
    EXPECT_EQ(select(all), before);
}

TEST_F(DeliveryBook, NoDeliveryNewOrEditedIsDatedBeforeItsDeposit)
{
    addDeposit(1, 1, june, {{1, 1, 100, 95, 1200}});
    const auto refused = testing::ThrowsMessage<Refusal>("Delivery Date is before the Deposit Date...");
    const Query all = "SELECT * FROM GOODS_EXIT LEFT JOIN GOODS_EXIT_DETAIL USING (EXIT_ID)";
    Delivery delivery = store.propose(1, june.addDays(-1));
    EXPECT_THAT([&] { store.save({}, delivery); }, refused);
    EXPECT_EQ(count("GOODS_EXIT"), 0);

    delivery.date = june;
    const Id key = store.save({}, delivery);
    const QStringList saved = select(all);
    delivery.date = june.addDays(-1);
    EXPECT_THAT([&] { store.save(key, delivery); }, refused);
    EXPECT_EQ(select(all), saved);
}

TEST_F(DeliveryBook, SearchesMatchTheBeginningOfTheText)
{
    addDeposit(1.1_d, 1, june, {});
    addDeposit(12, 2, june, {});
    for (const Decimal number : {0.5_d, 1_d, 1.5_d, 2_d, 19_d, 20_d, 21_d})
        addDelivery(number, 1.1_d, today, {});
    addDelivery(100000, 12, today, {});

    using enum DeliverySearchBy;
    const std::tuple<DeliverySearchBy, QString, QString> cases[] = {
        {Number, "1", "100000 19 1.5 1"},
        {Number, "1.", "1.5"},
        {Number, "0", "0.5"},
        {Number, " ", ""},
        {Number, "99999999999999999999", ""},
        {Number, "", "100000 21 20 19 2 1.5 1 0.5"},
        {Whr, "12", "100000"},
        {Whr, "1.1", "21 20 19 2 1.5 1 0.5"},
        {Party, "shy", "100000"},
        {Party, "%", ""},
        {Party, "'", ""}};
    for (const auto& [by, typed, numbers] : cases)
        EXPECT_EQ(found(by, typed), numbers) << typed.toStdString();
}

} // namespace
} // namespace zovrek
