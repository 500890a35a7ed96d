#include "accounts/books.h"
#include "delivery/delivery_store.h"
#include "platform/files.h"
#include "stockreports/stock_builds.h"
#include "support/window_test.h"
#include "whole/clerk.h"
#include "whole/soundness.h"

#include <QProcess>

namespace zovrek {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

const std::string deposited = "GOODS_DEPOSIT H JOIN GOODS_DEPOSIT_DETAIL L USING (DEPOSIT_ID)";
const std::string delivered = "GOODS_EXIT H JOIN GOODS_EXIT_DETAIL L USING (EXIT_ID)";

// How a work table names the bags, the weight or the value.
struct Measure {
    std::string line;
    std::string opening;
};
const Measure bags{"NOOFBAGS", "OPENING"}, weight{"TOTALWEIGHT", "OPENING_WEIGHT"},
    value{"TOTALVALUE", "OPENING_VALUE"};

class Figures : public WindowTest {
protected:
    Figures()
    {
        addMasters();
        Clerk::openAccounts(context);
        db.runScript("PRAGMA synchronous = OFF");
    }

    Decimal moved(const std::string& lines, const char* date, const Measure& measure, Period period)
    {
        return db.number("SELECT DSUM(L." + measure.line + ") FROM " + lines + " WHERE " + date +
                             " BETWEEN ? AND ?",
                         period.from, period.to);
    }

    // Opening, inflow and outflow, from the documents themselves.
    std::vector<Decimal> flows(const Measure& measure, Period period)
    {
        const auto in = [&](Period days) { return moved(deposited, "DEPOSIT_DATE", measure, days); };
        const auto out = [&](Period days) { return moved(delivered, "EXIT_DATE", measure, days); };
        const Period before{{2000, 1, 1}, period.from.addDays(-1)};
        return {in(before)-out(before), in(period), out(period)};
    }

    std::vector<Decimal> flowsIn(const std::string& table, const Measure& measure)
    {
        const auto sum = [&](const std::string& column) {
            return db.number("SELECT DSUM(" + column + ") FROM " + table);
        };
        return {sum(measure.opening + "_IN") - sum(measure.opening + "_OUT"), sum(measure.line + "_IN"),
                sum(measure.line + "_OUT")};
    }

    Decimal closing(const Measure& measure, Period period)
    {
        const std::vector<Decimal> flow = flows(measure, period);
        return flow[0] + flow[1] - flow[2];
    }

    QString lastPageOf(const QString& viewer)
    {
        const Report& report = *reportIn(open(viewer));
        const QString page = report.pageText(report.pageCount() - 1);
        context.windows.close(viewer);
        return page;
    }

    // The WHRs whose balance in the delivery window is not their closing in the stock register.
    QStringList balancesDiffering()
    {
        const Transaction undone{db};
        db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'UNLOCK'");
        runStockBuild(context, StockBuild::Register, {{2010, 10, 1}, context.FyrClosing});
        const auto closingOf = [&](const Measure& measure, Decimal whr) {
            const std::vector<Decimal> flow =
                flowsIn("ITEMWISE WHERE RECIEPT_NO = " + whr.text().toStdString(), measure);
            return flow[0] + flow[1] - flow[2];
        };
        QStringList differing;
        for (const Row row : db.rows("SELECT RECIEPT_NO FROM GOODS_DEPOSIT WHERE WHR_STATE = 'Yes'")) {
            const Decimal whr = row[0].decimal();
            BagsAndWeight left;
            for (const DeliveryLine& line : DeliveryStore{context}.propose(whr, context.FyrClosing).lines)
                left = {left.bags + line.left->bags, left.weight + line.left->weight};
            if (left.bags != closingOf(bags, whr) || left.weight != closingOf(weight, whr))
                differing << whr.text();
        }
        return differing;
    }

    void expectStockReportsToAgree(Period period)
    {
        using enum StockBuild;
        const std::tuple<StockBuild, const char*, const char*> reports[]{
            {Register, "ITEMWISE", "rptStockRegister"},
            {Summary, "ITEMWISE", "rptGodownwise"},
            {Summary, "ITEMWISE", "rptStackwise"},
            {Attestation, "ITEMWISE", "rptPhysicalAttestation"},
            {Groupwise, "GROUPWISE", "rptGroupWise"},
            {ShortLedger, "ITEMWISE", "rptDepositorLedgerShort"},
            {LongLedger, "ITEMWISE", "rptDepositorLedger2"},
            {PartyStatement, "PARTY_STATEMENT", "rptPartyStatement"}};
        const QString stock =
            grouped(closing(bags, period), 0, 0) + " | " + grouped(closing(weight, period), 3, 3);
        for (const auto& [build, table, viewer] : reports) {
            SCOPED_TRACE(viewer + (" from " + dateText(period.from).toStdString()));
            runStockBuild(context, build, period);
            for (const Measure& measure : {bags, weight, value})
                EXPECT_EQ(flowsIn(table, measure), flows(measure, period)) << measure.line;
            EXPECT_THAT(
                select("SELECT W.RECIEPT_NO FROM " + std::string(table) +
                       " W JOIN GOODS_DEPOSIT D USING (ALL_TRANSECTION) JOIN PARTY_MASTER P USING (PARTY_ID)"
                       " WHERE W.PARTY_NAME <> P.PARTY_NAME AND OPENING_IN + NOOFBAGS_IN > 0"),
                IsEmpty())
                << "These WHRs stand under another party";
            EXPECT_THAT(lastPageOf(viewer).section("Grand Total", -1), Says(stock));
        }

        runStockBuild(context, Monthly, period);
        QStringList figures{"Whole period"};
        for (const Decimal flow : flows(value, period))
            figures << grouped(flow, 2, 2);
        figures << grouped(closing(value, period), 2, 2);
        EXPECT_THAT(lastPageOf("rptMonthlyStatement"), Says(figures.join(" | ")));
    }

    // The openings and the journal in the plain text that `ledger` reads. An account goes by its key.
    QString plainJournal()
    {
        QString text;
        for (const Row row : db.rows("SELECT * FROM LEDGER_MASTER WHERE LEDGER_OPENING <> 0"))
            text += QString("2000-01-01 Opening\n  (L%1)  %2%3\n")
                        .arg(row["LEDGER_ID"].text(), row["LEDGER_OPENING_TYPE"].text() == "Cr" ? "-" : "",
                             row["LEDGER_OPENING"].text());
        QString voucher;
        for (const Row row : db.rows("SELECT VOUCHER_DATE || ' ' || VOUCHER_NO_TXT, LEDGER_ID, DEBIT, CREDIT"
                                     " FROM TRANSECTION_MASTER ORDER BY TRANS_ID")) {
            if (std::exchange(voucher, row[0].text()) != row[0].text())
                text += voucher + '\n';
            text += QString("  L%1  (%2 - %3)\n").arg(row[1].text(), row[2].text(), row[3].text());
        }
        return text;
    }

    // Those that are not 0. Throws what `ledger` objects to, such as a voucher that does not balance.
    std::map<Id, Decimal> balancesByLedgerProgram()
    {
        const QString path = platform.folders().data + "/journal.txt";
        writePrivateFile(path, plainJournal().toUtf8());
        QProcess ledger;
        ledger.start("ledger", {"--args-only", "--file", path, "balance", "--flat", "--no-total", "--format",
                                "%(account) %(quantity(scrub(display_total)))\n"});
        if (!ledger.waitForFinished(-1) || ledger.exitCode() != 0)
            throw Error("ledger failed: " + ledger.readAllStandardError());
        std::map<Id, Decimal> balances;
        for (const QString& line : QString{ledger.readAll()}.split('\n', Qt::SkipEmptyParts))
            balances[line.section(' ', 0, 0).mid(1).toLongLong()] = Decimal::read(line.section(' ', 1));
        return balances;
    }

    void expectTrialBalanceToAgree()
    {
        std::map<Id, Decimal> balances;
        for (const Row row : trialBalanceReport().content(context, {}).rows) {
            const Decimal opening =
                row["SUM_OPEN"].decimal() * (row["LEDGER_OPENING_TYPE"].text() == "Dr" ? 1 : -1);
            if (const Decimal balance = opening + row["SUM_DR"].decimal() - row["SUM_CR"].decimal();
                balance != 0)
                balances[row["LEDGER_ID"].integer()] = balance;
        }
        const std::map<Id, Decimal> expected = balancesByLedgerProgram();
        EXPECT_GT(expected.size(), 100U);
        EXPECT_EQ(balances, expected);

        Decimal debit, credit;
        for (const auto& [ledger, balance] : expected)
            (balance > 0 ? debit : credit) += balance.abs();
        EXPECT_THAT(lastPageOf("rptTrialBalance"),
                    Says(grouped(debit, 2, 2) + " | " + grouped(credit, 2, 2) + '\n'));
    }
};

// The operations against which the stores have no rule.
bool isNeverRefused(const QString& operation)
{
    static const QRegularExpression unruled{
        "^(party|ledger|bank|supplier): (add|edit)|^general fumigation|"
        "(delivery|recovery|Voucher|charges|purchase|fumigation): delete"};
    return operation.contains(unruled);
}

TEST_F(Figures, AgreeAfterThousandsOfSavesEditsAndDeletes)
{
    std::map<std::string, std::array<int, 2>> doneAndRefused;
    Clerk clerk{context, 2010};
    for (int step = 1; step <= 6000; ++step) {
        const Clerk::Outcome outcome = clerk.work();
        ++doneAndRefused[outcome.operation][outcome.refused];
        if (step % 1000 == 0) {
            ASSERT_THAT(faultsOf(db), IsEmpty()) << "after step " << step;
        }
    }
    EXPECT_EQ(doneAndRefused.size(), 18U * 3 + 3);
    for (const auto& [operation, counts] : doneAndRefused) {
        EXPECT_GE(counts[0], 5) << operation;
        EXPECT_GE(counts[1], isNeverRefused(operation.c_str()) ? 0 : 2) << operation << ", refused";
    }

    EXPECT_THAT(balancesDiffering(), IsEmpty());
    expectStockReportsToAgree({{2010, 8, 1}, {2010, 11, 30}});
    expectStockReportsToAgree({{2011, 1, 1}, context.FyrClosing});
    expectTrialBalanceToAgree();
}

TEST_F(Figures, TheChecksNoticeSpoiltBooks)
{
    Clerk clerk{context, 1};
    for (int step = 0; step < 400; ++step)
        clerk.work();
    const QByteArray sound = fingerprint(db);
    const std::pair<const char*, const char*> damages[]{
        {"UPDATE TRANSECTION_MASTER SET DEBIT = DEBIT + 0.01", "a voucher does not balance"},
        {"DELETE FROM STN_MASTER", "a posting has lost its purchase"},
        {"DELETE FROM TRANSECTION_MASTER", "a WHR's charges differ from their posting"},
        {"DELETE FROM GOODS_DEPOSIT_DETAIL WHERE ITEM_ID = 1", "a WHR differs from its lines"},
        {"UPDATE GOODS_EXIT_DETAIL SET RATE = 7", "delivered goods were never deposited"},
        {"PRAGMA defer_foreign_keys = ON; DELETE FROM GODOWN_MASTER", "an orphan in"}};
    for (const auto& [damage, fault] : damages) {
        const Transaction undone{db};
        db.runScript(damage);
        EXPECT_THAT(faultsOf(db), Contains(Says(fault)));
        EXPECT_NE(fingerprint(db), sound);
    }
    db.runScript("UPDATE GOODS_EXIT_DETAIL SET RATE = 7; DELETE FROM TRANSECTION_MASTER WHERE LEDGER_ID = 1");
    EXPECT_THAT(balancesDiffering(), Not(IsEmpty()));
    EXPECT_THROW(balancesByLedgerProgram(), Error);
}

} // namespace
} // namespace zovrek
