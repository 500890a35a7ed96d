#include "benchmarks/measures.h"

#include "accounts/voucher_store.h"
#include "benchmarks/desk.h"
#include "benchmarks/generated_book.h"
#include "delivery/delivery_store.h"
#include "deposit/deposit_store.h"
#include "forms/dialogs.h"
#include "platform/files.h"
#include "shell/backup.h"
#include "stockreports/stock_builds.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace zovrek {

namespace {

double timeOf(const Work& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// In milliseconds, each the best of a few rounds. They take turns, so that both meet the same machine.
struct Times {
    double ours = 1e12;
    double floor = 1e12;
};

Times race(
    const Work& ours, const Work& floor, const Work& reset = [] {}, int rounds = 3)
{
    Times best;
    for (int round = 0; round < rounds; ++round) {
        reset();
        best.ours = std::min(best.ours, timeOf(ours));
        best.floor = std::min(best.floor, timeOf(floor));
    }
    return best;
}

class Scorecard {
public:
    void heading(const char* title, const char* against)
    {
        std::printf("\n%-52s %10s %12s %7s %12s\n", title, "ours", against, "ratio", "target");
    }

    // Ours may take that many times the floor, and so many milliseconds more.
    void time(const QString& what, Times times, double ratio, double allowance = 0)
    {
        const double target = times.floor * ratio + allowance;
        // Against next to nothing, a ratio says nothing.
        const QString measured =
            times.floor < 0.2 ? "-" : QString::number(times.ours / times.floor, 'f', 2) + 'x';
        std::printf("  %-50s %7.1f ms %9.1f ms %7s %9.1f ms", qPrintable(what), times.ours, times.floor,
                    qPrintable(measured), target);
        verdict(times.ours <= target);
    }

    void memory(const QString& what, int megabytes, int most)
    {
        std::printf("  %-50s %7d MB %30d MB", qPrintable(what), megabytes, most);
        verdict(megabytes <= most);
    }

    int missed = 0;

private:
    void verdict(bool holds)
    {
        missed += !holds;
        std::puts(holds ? "" : "  MISSED");
        std::fflush(stdout);
    }
};

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(program + " failed.");
    return process.readAllStandardOutput();
}

struct Build {
    const char* name;
    StockBuild build;
    std::string table;
    QStringList viewers;
};

const std::vector<Build> builds{
    {"stock register", StockBuild::Register, "ITEMWISE", {"rptStockRegister", "rptLossGain"}},
    {"godownwise and stackwise", StockBuild::Summary, "ITEMWISE", {"rptGodownwise", "rptStackwise"}},
    {"physical attestation", StockBuild::Attestation, "ITEMWISE", {"rptPhysicalAttestation"}},
    {"groupwise", StockBuild::Groupwise, "GROUPWISE", {"rptGroupWise"}},
    {"short ledger", StockBuild::ShortLedger, "ITEMWISE", {"rptDepositorLedgerShort"}},
    {"long ledger", StockBuild::LongLedger, "ITEMWISE", {"rptDepositorLedger", "rptDepositorLedger2"}},
    {"party statement", StockBuild::PartyStatement, "PARTY_STATEMENT", {"rptPartyStatement"}},
    {"monthly statement", StockBuild::Monthly, "MONTHLY_STATEMENT", {"rptMonthlyStatement"}},
};

const Build* buildBehind(const QString& viewer)
{
    const auto found =
        std::ranges::find_if(builds, [&](const Build& build) { return build.viewers.contains(viewer); });
    return found == builds.end() ? nullptr : &*found;
}

// The present financial year, with nine years before it to open with.
Work building(Desk& desk, const Build& build)
{
    return [&] { runStockBuild(desk.context, build.build, desk.context.financialYear()); };
}

// Reads every goods line with its date, then empties the work table and writes the rows that it holds now.
Work bareBuild(Desk& desk, const Build& build)
{
    return [&desk, &build, rows = desk.db.rows("SELECT * FROM " + build.table)] {
        const std::string figures = build.build == StockBuild::Monthly
                                        ? "TOTALVALUE"
                                        : "PARTY_ID, L.ALL_TRANSECTION, ITEM_ID, GRADE_ID, STACK_ID, "
                                          "NOOFBAGS, TOTALWEIGHT, RATE, TOTALVALUE";
        desk.readBare("SELECT DEPOSIT_DATE, " + figures +
                      " FROM GOODS_DEPOSIT_DETAIL L JOIN GOODS_DEPOSIT USING (DEPOSIT_ID)");
        desk.readBare("SELECT EXIT_DATE, " + figures +
                      " FROM GOODS_EXIT_DETAIL L JOIN GOODS_EXIT USING (EXIT_ID)");
        Transaction transaction{desk.db};
        desk.db.run("DELETE FROM " + build.table);
        Columns columns;
        for (const std::string& name : rows.columns())
            columns.emplace_back(name, Value{});
        Statement insert = desk.db.prepare(insertion(build.table, columns));
        for (const Row row : rows) {
            for (int column = 0; column < std::ssize(columns); ++column)
                insert.set(column, row[column]);
            insert.run();
        }
        transaction.commit();
    };
}

void measureBuilds(Scorecard& card, Desk& large, Desk& tenth)
{
    card.heading("A stock or ledger build: at most 3x the floor", "floor");
    for (const Build& build : builds) {
        building(large, build)();
        card.time(build.name, race(building(large, build), bareBuild(large, build)), 3);
    }
    card.heading("Ten times the data: at most 13x the time", "a tenth");
    // Both start with nothing cached, as a day's first build does; otherwise only the tenth would fit the
    // cache.
    const Work forget = [&] {
        large.db.run("PRAGMA shrink_memory");
        tenth.db.run("PRAGMA shrink_memory");
    };
    for (const Build& build : builds)
        card.time(build.name, race(building(large, build), building(tenth, build), forget), 13);
}

void writeLedgerJournal(Database& db, const QString& path)
{
    QByteArray journal;
    Id voucher = 0;
    for (Statement row = db.prepare(
             "SELECT ALL_TRANSECTION, VOUCHER_DATE, LEDGER_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER");
         row.next();) {
        if (std::exchange(voucher, row[0].integer()) != row[0].integer())
            journal += '\n' + row[1].bytes() + " voucher\n";
        journal += "    ledger:" + row[2].text().toUtf8() + "  " +
                   (row[3].decimal() - row[4].decimal()).fixed(2).toUtf8() + '\n';
    }
    writePrivateFile(path, journal);
}

void measureReports(Scorecard& card, Desk& desk, const QString& folder)
{
    const Work reset = [&] { desk.closeAll(); };
    const Work trialBalance = [&] { desk.open("rptTrialBalance"); };
    card.heading("Trial balance, to its first page", "against");
    const Work groupBy = [&] {
        desk.readBare("SELECT LEDGER_ID, SUM(DEBIT), SUM(CREDIT) FROM TRANSECTION_MASTER GROUP BY LEDGER_ID");
    };
    card.time("at most 2x the bare GROUP BY", race(trialBalance, groupBy, reset, 7), 2);
    const QString journal = folder + "/journal.ledger";
    writeLedgerJournal(desk.db, journal);
    card.time("at most 0.1x `ledger balance`",
              race(
                  trialBalance,
                  [&] {
                      outputOf("ledger", {"-f", journal, "balance"});
                  },
                  reset),
              0.1);

    card.heading("A report's first page: at most 3x + 100 ms", "its rows");
    for (const QString& window : desk.context.windows.names().filter("rpt")) {
        if (window == "rptTrialBalance")
            continue;
        reset();
        if (const Build* build = buildBehind(window))
            building(desk, *build)();
        const Work showing = [&] { desk.showWholeReport(window); };
        card.time(window, race(showing, desk.readingOf(showing), reset, 2), 3, 100);
    }
    reset();
}

// The clerk's everyday work through the stores, by name. Each piece can be done again and again.
std::vector<std::pair<const char*, Work>> everydayWork(Context& context)
{
    const auto newDeposit = [&context, model = DepositStore{context, regularDeposit}.load(1)]() mutable {
        DepositStore store{context, regularDeposit};
        model.header.number = store.nextNumber();
        store.save(std::nullopt, model);
    };
    const auto balance = [&context, whr = 1]() mutable {
        // Every twentieth WHR is pledged.
        return DeliveryStore{context}.propose(whr += 20, context.today());
    };
    const Voucher payment{.date = context.today(), .lines = {{20, 100}, {21, 50}}, .account = cashLedger};
    return {{"saving a deposit", newDeposit},
            {"loading a WHR's balance", balance},
            {"saving a delivery",
             [&context, next = balance]() mutable { DeliveryStore{context}.save(std::nullopt, next()); }},
            {"saving a voucher", [&context, payment] {
                 VoucherStore{context, VoucherKind::Payment}.save(std::nullopt, payment);
             }}};
}

void measureSaves(Scorecard& card, Desk& large, Desk& small)
{
    card.heading("Everyday work: at most 2x the small book", "small book");
    const auto onLarge = everydayWork(large.context), onSmall = everydayWork(small.context);
    for (std::size_t index = 0; index < onLarge.size(); ++index)
        card.time(onLarge[index].first,
                  race(
                      onLarge[index].second, onSmall[index].second, [] {}, 15),
                  2);
}

// Times one typed character, in a box that is emptied again before each round.
void measureKeystroke(Scorecard& card, Desk& desk, Form& window, const QString& box, const QString& typed)
{
    window.focus(dynamic_cast<Control*>(window.findChild<QWidget*>(box)));
    const Work typing = [&] { Desk::press(window, typed[0].unicode(), typed); };
    const Work erasing = [&] { Desk::press(window, Qt::Key_Backspace); };
    card.time(window.objectName() + ", " + box + ": " + typed, race(typing, desk.readingOf(typing), erasing),
              2, 30);
    erasing();
}

void measureWindows(Scorecard& card, Desk& desk)
{
    const Work reset = [&] { desk.closeAll(); };
    card.heading("Opening a window: at most 2x + 30 ms", "its rows");
    for (const QString& window : desk.context.windows.names().filter("frm")) {
        reset();
        const Work opening = [&] { desk.open(window); };
        card.time(window, race(opening, desk.readingOf(opening), reset, 5), 2, 30);
    }
    reset();
    const Work search = [&] { searchReceipt(desk.context, "Yes", "New"); };
    card.time("frmSearch", race(search, desk.readingOf(search)), 2, 30);

    card.heading("A keystroke in a search: at most 2x + 30 ms", "its rows");
    desk.inModal = [&](Form& window) {
        for (const char* typed : {"1", "R"})
            measureKeystroke(card, desk, window, "txtName", typed);
    };
    search();
    desk.inModal = nullptr;
    measureKeystroke(card, desk, desk.open("frmPartyMaster"), "cboParty", "V");
    Form& delivery = desk.open("frmGoodsExit");
    Desk::press(delivery, Qt::Key_F5);
    for (const auto& [box, typed] :
         {std::pair{"txtDeliverySearch", "1"}, {"txtReceiptSearch", "1"}, {"txtPartySearch", "R"}})
        measureKeystroke(card, desk, delivery, box, typed);
    reset();
}

void measureStartAndBackup(Scorecard& card, Desk& desk)
{
    card.heading("The start, to the login: at most the splash + 500 ms", "the splash");
    card.time("start to the login", race([&] { desk.startToLogin(); }, [&] { desk.showSplash(); }, [] {}, 2),
              1, 500);

    card.heading("A backup: at most 2x a plain copy and its quick_check", "copy, check");
    const QString database = desk.context.platform.folders().database();
    const QString copy = database + ".copy";
    const Work copyAndCheck = [&] {
        copyToDisk(database, copy);
        Database plain;
        plain.open(copy, desk.context.platform.databasePassword());
        plain.one("PRAGMA quick_check");
    };
    // Each backup is as large as the book.
    const Work removeCopies = [&] {
        QFile::remove(copy);
        for (const QFileInfo& file : QDir{desk.context.platform.folders().backups}.entryInfoList({"*.mdb"}))
            if (file.absoluteFilePath() != QFileInfo{database}.absoluteFilePath())
                QFile::remove(file.absoluteFilePath());
    };
    card.time("backup", race([&] { backUp(desk.context); }, copyAndCheck, removeCopies), 2);
    removeCopies();
}

void measureMemory(Scorecard& card, const QString& book)
{
    const auto peak = [&](const QString& work) {
        return outputOf(QCoreApplication::applicationFilePath(), {"--peak", work, book}).trimmed().toInt();
    };
    card.heading("Peak memory", "");
    card.memory("entry work", peak("entry"), 150);
    for (const char* report :
         {"rptLedger", "rptPartyExitLedger", "rptStockRegister", "rptDepositorLedger", "rptPartyStatement"})
        card.memory(report, peak(report), 400);
}

} // namespace

bool measureAll(const Books& books)
{
    Scorecard card;
    {
        Desk large{books.large}, tenth{books.tenth}, small{books.small};
        measureBuilds(card, large, tenth);
        measureReports(card, large, books.large);
        measureSaves(card, large, small);
        measureWindows(card, large);
        measureStartAndBackup(card, large);
    }
    measureMemory(card, books.large);
    std::printf("\n%d targets missed\n", card.missed);
    return card.missed == 0;
}

int peakMemoryOf(const QString& work, const QString& book)
{
    Desk desk{book};
    if (work == "entry") {
        for (const char* window : {"frmPartyMaster", "frmGoodsDeposit", "frmVoucherPayment"})
            desk.open(window);
        searchReceipt(desk.context, "Yes", "New");
        Desk::press(desk.open("frmGoodsExit"), Qt::Key_F5);
        for (const auto& [name, everyday] : everydayWork(desk.context))
            everyday();
    } else {
        if (const Build* build = buildBehind(work))
            building(desk, *build)();
        desk.showWholeReport(work);
    }
    const QString status = readFile("/proc/self/status");
    return status.section("VmHWM:", 1).simplified().section(' ', 0, 0).toInt() / 1024;
}

} // namespace zovrek
